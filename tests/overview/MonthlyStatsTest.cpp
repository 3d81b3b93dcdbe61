#include "overview/MonthlyStats.h"

#include "OverviewFixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace korvanta;
using namespace korvanta::testing;
using ::testing::DoubleNear;
using ::testing::IsEmpty;

namespace {

std::vector<QDate> daysIn(int year, int month, int count) {
    return std::vector<QDate>(static_cast<std::size_t>(count), QDate(year, month, 15));
}

} // namespace

// The average is over the month's full length in weeks, also for the month under way.
TEST(MonthlyStats, AverageOverTheWholeMonthLatestMonthFirst) {
    std::vector<QDate> days = daysIn(2026, 4, 9);              // 30 days
    for (QDate day : daysIn(2026, 2, 12)) days.push_back(day); // 28 days
    days.push_back(QDate(2026, 12, 1));                        // 31 days, the month under way
    days.push_back(QDate(2026, 12, 2));
    days.push_back(QDate(2024, 2, 29)); // 29 days
    const std::vector<JumpGroup> groups = groupsOn(days);
    const std::vector<MonthStat> stats = monthlyStats(datedGroups(groups, fixedCalendar()));
    ASSERT_EQ(stats.size(), 4U);
    const struct {
        QDate month;
        int jumps;
        double average;
    } want[] = {{QDate(2026, 12, 1), 2, 2 * 7.0 / 31},
                {QDate(2026, 4, 1), 9, 2.1},
                {QDate(2026, 2, 1), 12, 3.0},
                {QDate(2024, 2, 1), 1, 7.0 / 29}};
    for (std::size_t i = 0; i < stats.size(); ++i) {
        EXPECT_EQ(stats[i].monthStart, want[i].month);
        EXPECT_EQ(stats[i].id(), want[i].month);
        EXPECT_EQ(stats[i].jumps, want[i].jumps) << i;
        EXPECT_THAT(stats[i].avgPerWeek, DoubleNear(want[i].average, 1e-12)) << i;
    }
    EXPECT_THAT(stats[0].avgPerWeek, DoubleNear(0.45, 0.005));
}

TEST(MonthlyStats, MonthsAreThoseOfTheZone) {
    // 02:00 UTC on 1 May is still 30 April five hours behind.
    const std::vector<JumpGroup> groups{groupOf("late", at(2026, 5, 1, 2, 0, QTimeZone::utc()))};
    const std::vector<MonthStat> stats = monthlyStats(datedGroups(groups, fixedCalendar()));
    ASSERT_EQ(stats.size(), 1U);
    EXPECT_EQ(stats[0].monthStart, QDate(2026, 4, 1));
    EXPECT_THAT(monthlyStats({}), IsEmpty());
}
