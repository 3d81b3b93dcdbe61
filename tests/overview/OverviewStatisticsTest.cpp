#include "overview/OverviewStatistics.h"

#include "OverviewFixtures.h"

#include <gtest/gtest.h>

using namespace korvanta;
using namespace korvanta::testing;

namespace {

const Instant now = at(2026, 12, 18, 15, 30, fixedZone());

int visibleCount(const std::vector<JumpGroup> &groups, OverviewTimeRange range) {
    const OverviewCalendar calendar = fixedCalendar();
    return static_cast<int>(
        visibleDatedGroups(datedGroups(groups, calendar), cutoffDate(range, now, calendar)).size());
}

} // namespace

TEST(OverviewStatistics, DatedGroupsSkipUndatedOnesAndKeepTheListsOrder) {
    const std::vector<JumpGroup> groups{groupOn(QDate(2026, 1, 2)), groupOf("undated", std::nullopt),
                                        groupOn(QDate(2025, 7, 1))};
    const std::vector<DatedGroup> dated = datedGroups(groups, fixedCalendar());
    ASSERT_EQ(dated.size(), 2U);
    EXPECT_EQ(dated[0].group, &groups[0]);
    EXPECT_EQ(dated[1].group, &groups[2]);
    EXPECT_EQ(dated[1].date, *groups[2].jumpDate);
    EXPECT_EQ(dated[1].day, QDate(2025, 7, 1));
}

// The cutoff keeps now's time of day: the same calendar date three months back is in the range only from
// that time on.
TEST(OverviewStatistics, CutoffIsInclusiveAndKeepsTheTimeOfDay) {
    const Instant cutoff = at(2026, 9, 18, 15, 30, fixedZone());
    EXPECT_EQ(cutoffDate(OverviewTimeRange::threeMonths, now, fixedCalendar()), cutoff);
    EXPECT_EQ(cutoffDate(OverviewTimeRange::sixMonths, now, fixedCalendar()),
              at(2026, 6, 18, 15, 30, fixedZone()));
    EXPECT_EQ(cutoffDate(OverviewTimeRange::oneYear, now, fixedCalendar()),
              at(2025, 12, 18, 15, 30, fixedZone()));
    EXPECT_EQ(cutoffDate(OverviewTimeRange::all, now, fixedCalendar()), std::nullopt);

    const struct {
        Instant date;
        int visible;
    } cases[] = {
        {cutoff, 1},
        {Instant{cutoff.microseconds - 60'000'000}, 0},
        {Instant{cutoff.microseconds - 1}, 0},
        {at(2026, 9, 18, 9, 0, fixedZone()), 0},
        {at(2026, 9, 18, 23, 59, fixedZone()), 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(visibleCount({groupOf("jump", c.date)}, OverviewTimeRange::threeMonths), c.visible)
            << c.date.microseconds;
}

TEST(OverviewStatistics, RangesWidenAndAllShowsEveryDatedGroup) {
    const std::vector<JumpGroup> groups{groupOn(QDate(2026, 12, 1)), groupOn(QDate(2026, 8, 1)),
                                        groupOn(QDate(2026, 2, 1)), groupOn(QDate(2019, 5, 5)),
                                        groupOf("undated", std::nullopt)};
    EXPECT_EQ(visibleCount(groups, OverviewTimeRange::threeMonths), 1);
    EXPECT_EQ(visibleCount(groups, OverviewTimeRange::sixMonths), 2);
    EXPECT_EQ(visibleCount(groups, OverviewTimeRange::oneYear), 3);
    EXPECT_EQ(visibleCount(groups, OverviewTimeRange::all), 4);
}

TEST(OverviewStatistics, JumpsPerDayCountsByCalendarDayInTheZone) {
    // 03:00 UTC on the 2nd is still the 1st five hours behind.
    const std::vector<JumpGroup> groups{groupOn(QDate(2026, 3, 1), 9), groupOn(QDate(2026, 3, 1), 21),
                                        groupOf("late", at(2026, 3, 2, 3, 0, QTimeZone::utc())),
                                        groupOn(QDate(2026, 3, 5))};
    const JumpsPerDay counts = jumpsPerDay(datedGroups(groups, fixedCalendar()));
    EXPECT_EQ(counts, (JumpsPerDay{{QDate(2026, 3, 1), 3}, {QDate(2026, 3, 5), 1}}));
}

TEST(OverviewStatistics, LastJumpIsTheLatestDateWhateverTheOrder) {
    const std::vector<JumpGroup> groups{groupOn(QDate(2026, 3, 1)), groupOn(QDate(2026, 4, 1), 8),
                                        groupOn(QDate(2026, 4, 1), 7)};
    EXPECT_EQ(lastJumpDate(datedGroups(groups, fixedCalendar())), groups[1].jumpDate);
    EXPECT_EQ(lastJumpDate({}), std::nullopt);
}

// Now is Friday 18 December 2026. A Monday week runs from the 14th to the 20th, a Sunday week from the
// 13th to the 19th.
TEST(OverviewStatistics, ThisWeekFollowsTheFirstWeekdayAndThisMonthTheCalendarMonth) {
    const std::vector<JumpGroup> groups =
        groupsOn({QDate(2026, 12, 13), QDate(2026, 12, 14), QDate(2026, 12, 19), QDate(2026, 12, 20),
                  QDate(2026, 12, 1), QDate(2025, 12, 18), QDate(2026, 11, 30)});
    for (const auto &[firstWeekday, week] :
         {std::pair{Qt::Monday, 3}, std::pair{Qt::Sunday, 3}, std::pair{Qt::Saturday, 2}}) {
        const OverviewCalendar calendar = fixedCalendar(firstWeekday);
        const std::vector<DatedGroup> dated = datedGroups(groups, calendar);
        EXPECT_EQ(jumpCount(dated, CalendarUnit::weekOfYear, now, calendar), week) << firstWeekday;
        EXPECT_EQ(jumpCount(dated, CalendarUnit::month, now, calendar), 5) << firstWeekday;
    }
}
