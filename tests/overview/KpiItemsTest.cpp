#include "overview/KpiItems.h"

#include "OverviewFixtures.h"
#include "overview/OverviewFigures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace korvanta;
using namespace korvanta::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const Instant now = at(2026, 12, 18, 15, 30, fixedZone());

QString isoText(Instant instant) {
    return fixedCalendar().day(instant).toString(Qt::ISODate);
}

std::vector<KpiItem> itemsOf(const OverviewFigures &figures) {
    const auto items = kpiItems(figures.keyFigures, isoText);
    return {items.begin(), items.end()};
}

} // namespace

TEST(KpiItems, TitlesAndValuesInOrder) {
    const std::vector<JumpGroup> groups =
        groupsOn({QDate(2026, 12, 17), QDate(2026, 12, 16), QDate(2026, 12, 16), QDate(2026, 12, 2),
                  QDate(2026, 12, 1), QDate(2026, 11, 30), QDate(2025, 1, 1)});
    const OverviewFigures figures =
        overviewFigures(groups, OverviewTimeRange::threeMonths, std::nullopt, now, fixedCalendar());
    EXPECT_THAT(itemsOf(figures),
                ElementsAre(KpiItem{"Last Jump", "2026-12-17"}, KpiItem{"This Week", "3"},
                            KpiItem{"This Month", "5"}, KpiItem{"Current Streak", "2 days"},
                            KpiItem{"Best Streak", "3 days"}, KpiItem{"Visible Jumps", "6"}));
}

// Counts are plain digits; "days" stays plural after 1.
TEST(KpiItems, OneDayAndLargeCounts) {
    const KeyFigures figures{now, 12345, 1, {1, 1}, 100000};
    EXPECT_THAT(kpiItems(figures, isoText),
                ElementsAre(KpiItem{"Last Jump", "2026-12-18"}, KpiItem{"This Week", "12345"},
                            KpiItem{"This Month", "1"}, KpiItem{"Current Streak", "1 days"},
                            KpiItem{"Best Streak", "1 days"}, KpiItem{"Visible Jumps", "100000"}));
}

TEST(OverviewFigures, NoDatedGroupShowsZerosAndStillListsRecentGroups) {
    const std::vector<JumpGroup> groups{groupOf("a", std::nullopt), groupOf("b", std::nullopt),
                                        groupOf("c", std::nullopt), groupOf("d", std::nullopt)};
    const OverviewCalendar calendar = fixedCalendar();
    const OverviewFigures figures = overviewFigures(groups, OverviewTimeRange::all,
                                                    calendar.startOfDay(QDate(2026, 12, 1)), now, calendar);
    EXPECT_THAT(itemsOf(figures),
                ElementsAre(KpiItem{"Last Jump", "-"}, KpiItem{"This Week", "0"}, KpiItem{"This Month", "0"},
                            KpiItem{"Current Streak", "0 days"}, KpiItem{"Best Streak", "0 days"},
                            KpiItem{"Visible Jumps", "0"}));
    EXPECT_THAT(figures.jumpsPerDay, IsEmpty());
    EXPECT_THAT(figures.monthlyStats, IsEmpty());
    EXPECT_THAT(figures.selectedDayGroups, IsEmpty());
    EXPECT_THAT(namesOf(figures.recentGroups), ElementsAre("a", "b", "c"));
}

// Only the visible jumps, the day counts and the monthly statistics follow the range.
TEST(OverviewFigures, SwitchingTheRangeKeepsTheWholeListFigures) {
    const std::vector<JumpGroup> groups =
        groupsOn({QDate(2026, 12, 18), QDate(2026, 12, 17), QDate(2026, 6, 1), QDate(2026, 5, 31),
                  QDate(2026, 5, 30), QDate(2021, 3, 3)});
    const OverviewCalendar calendar = fixedCalendar();
    const Instant selected = calendar.startOfDay(QDate(2021, 3, 3));
    const OverviewFigures narrow =
        overviewFigures(groups, OverviewTimeRange::threeMonths, selected, now, calendar);
    const OverviewFigures wide = overviewFigures(groups, OverviewTimeRange::all, selected, now, calendar);
    EXPECT_EQ(narrow.keyFigures.visibleJumps, 2);
    EXPECT_EQ(wide.keyFigures.visibleJumps, 6);
    EXPECT_EQ((KeyFigures{narrow.keyFigures.lastJumpDate, narrow.keyFigures.thisWeek,
                          narrow.keyFigures.thisMonth, narrow.keyFigures.streaks, 0}),
              (KeyFigures{wide.keyFigures.lastJumpDate, wide.keyFigures.thisWeek, wide.keyFigures.thisMonth,
                          wide.keyFigures.streaks, 0}));
    EXPECT_EQ(narrow.jumpsPerDay.size(), 2U);
    EXPECT_EQ(wide.jumpsPerDay.size(), 6U);
    EXPECT_EQ(narrow.monthlyStats.size(), 1U);
    EXPECT_EQ(wide.monthlyStats.size(), 4U);
    EXPECT_EQ(namesOf(narrow.recentGroups), namesOf(wide.recentGroups));
    EXPECT_EQ(namesOf(narrow.selectedDayGroups), namesOf(wide.selectedDayGroups));
    EXPECT_EQ(narrow.selectedDayGroups.size(), 1U);
}
