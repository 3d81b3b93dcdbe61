#include "datagen/JumpSchedule.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

using namespace korvanta;
using namespace std::chrono;

namespace {

constexpr sys_days lastDay = sys_days{2026y / December / 19};

sys_days dayOf(Instant instant) {
    return floor<days>(sys_time<microseconds>{microseconds{instant.microseconds}});
}

} // namespace

// 300 jumps over two years: every one inside the span, oldest first, a few a day at least an hour apart,
// most on weekends and in summer.
TEST(JumpSchedule, ClusteredOnSummerWeekendsSeveralADay) {
    const std::vector<Instant> jumps = datagen::jumpSchedule(300, 2, lastDay, 7);
    ASSERT_EQ(jumps.size(), 300U);
    EXPECT_TRUE(std::ranges::is_sorted(jumps));
    EXPECT_GT(dayOf(jumps.front()), lastDay - days{731});
    EXPECT_LE(dayOf(jumps.back()), lastDay);

    std::map<sys_days, std::vector<Instant>> byDay;
    for (Instant jump : jumps) byDay[dayOf(jump)].push_back(jump);
    int weekendJumps = 0;
    int summerJumps = 0;
    int winterJumps = 0;
    for (const auto &[day, dayJumps] : byDay) {
        EXPECT_LE(dayJumps.size(), 6U);
        for (std::size_t i = 1; i < dayJumps.size(); ++i)
            EXPECT_GE(dayJumps[i].microseconds - dayJumps[i - 1].microseconds, 3'600'000'000LL);
        const auto count = static_cast<int>(dayJumps.size());
        if (weekday{day} == Saturday || weekday{day} == Sunday) weekendJumps += count;
        const unsigned month = static_cast<unsigned>(year_month_day{day}.month());
        if (month >= 5 && month <= 9) summerJumps += count;
        if (month == 12 || month <= 2) winterJumps += count;
    }
    EXPECT_LT(byDay.size(), 150U);
    EXPECT_GT(weekendJumps, 200);
    EXPECT_GT(summerJumps, 4 * winterJumps);
}

TEST(JumpSchedule, TheSeedDecides) {
    EXPECT_EQ(datagen::jumpSchedule(50, 1, lastDay, 3), datagen::jumpSchedule(50, 1, lastDay, 3));
    EXPECT_NE(datagen::jumpSchedule(50, 1, lastDay, 3), datagen::jumpSchedule(50, 1, lastDay, 4));
}

// A year has room for 365 days of six jumps at most: asking for more gives what fits, and ends.
TEST(JumpSchedule, MoreJumpsThanTheSpanHoldsEndsWithWhatFits) {
    const std::vector<Instant> jumps = datagen::jumpSchedule(10'000, 1, lastDay, 1);
    EXPECT_LE(jumps.size(), 365U * 6);
    EXPECT_GE(jumps.size(), 365U);
}
