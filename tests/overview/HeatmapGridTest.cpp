#include "overview/HeatmapGrid.h"

#include "OverviewFixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace korvanta;
using namespace korvanta::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const QLocale english(QStringLiteral("en_US"));

HeatmapGrid gridOf(const JumpsPerDay &jumpsPerDay, Qt::DayOfWeek firstWeekday = Qt::Monday,
                   const QLocale &locale = english) {
    return heatmapGrid(jumpsPerDay, fixedCalendar(firstWeekday), locale);
}

std::vector<QDate> weekStarts(const HeatmapGrid &grid) {
    std::vector<QDate> starts;
    for (const HeatmapWeek &week : grid.weeks) starts.push_back(week.weekStart);
    return starts;
}

} // namespace

TEST(HeatmapGrid, EmptyWithoutJumps) {
    const HeatmapGrid grid = gridOf({});
    EXPECT_THAT(grid.weeks, IsEmpty());
    EXPECT_THAT(grid.monthLabels, IsEmpty());
    EXPECT_THAT(grid.monthStartWeeks, IsEmpty());
    EXPECT_THAT(grid.weeklyCounts, IsEmpty());
    EXPECT_EQ(grid.total, 0);
    EXPECT_EQ(grid.busiestDayCount, 0);
}

TEST(HeatmapGrid, SingleJumpDayIsOneWholeWeek) {
    const HeatmapGrid grid = gridOf({{QDate(2026, 12, 17), 2}});
    ASSERT_EQ(grid.weeks.size(), 1U);
    EXPECT_EQ(grid.weeks[0].weekStart, QDate(2026, 12, 14));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(grid.weeks[0].days[i], (HeatmapDay{QDate(2026, 12, 14 + i), i == 3 ? 2 : 0})) << i;
    EXPECT_THAT(grid.monthLabels, ElementsAre(MonthLabel{0, "Dec"}));
    EXPECT_THAT(grid.monthStartWeeks, ElementsAre(0));
    EXPECT_THAT(grid.weeklyCounts, ElementsAre(2));
    EXPECT_EQ(grid.total, 2);
    EXPECT_EQ(grid.busiestDayCount, 2);
}

// Sunday 29 March 2026: the last row of the week begun on Monday the 23rd, or the first row of its own.
TEST(HeatmapGrid, SundayRowFollowsTheFirstWeekday) {
    const QDate sunday(2026, 3, 29);
    const HeatmapGrid monday = gridOf({{sunday, 1}}, Qt::Monday);
    ASSERT_EQ(monday.weeks.size(), 1U);
    EXPECT_EQ(monday.weeks[0].weekStart, QDate(2026, 3, 23));
    EXPECT_EQ(monday.weeks[0].days[6], (HeatmapDay{sunday, 1}));
    const HeatmapGrid sundayFirst = gridOf({{sunday, 1}}, Qt::Sunday);
    ASSERT_EQ(sundayFirst.weeks.size(), 1U);
    EXPECT_EQ(sundayFirst.weeks[0].weekStart, sunday);
    EXPECT_EQ(sundayFirst.weeks[0].days[0], (HeatmapDay{sunday, 1}));
    EXPECT_EQ(sundayFirst.weeks[0].days[6].date, QDate(2026, 4, 4));
}

// The week from Sunday 29 March holds 1 April but starts in March: April is labelled one column later.
TEST(HeatmapGrid, MonthLabelsStandWhereAWeekStartsInANewMonth) {
    const HeatmapGrid grid = gridOf(
        {{QDate(2026, 3, 20), 1}, {QDate(2026, 4, 1), 3}, {QDate(2026, 4, 6), 1}, {QDate(2026, 5, 2), 2}},
        Qt::Sunday);
    EXPECT_THAT(weekStarts(grid),
                ElementsAre(QDate(2026, 3, 15), QDate(2026, 3, 22), QDate(2026, 3, 29), QDate(2026, 4, 5),
                            QDate(2026, 4, 12), QDate(2026, 4, 19), QDate(2026, 4, 26)));
    EXPECT_THAT(grid.monthLabels, ElementsAre(MonthLabel{0, "Mar"}, MonthLabel{3, "Apr"}));
    EXPECT_THAT(grid.monthStartWeeks, ElementsAre(0, 3));
    EXPECT_THAT(grid.weeklyCounts, ElementsAre(1, 0, 3, 1, 0, 0, 2));
    EXPECT_EQ(grid.total, 7);
    EXPECT_EQ(grid.busiestDayCount, 3);
}

// Across a year end and in the locale's own month names.
TEST(HeatmapGrid, LabelsAcrossAYearInTheLocale) {
    const HeatmapGrid grid = gridOf({{QDate(2025, 11, 20), 1}, {QDate(2026, 1, 15), 1}}, Qt::Monday,
                                    QLocale(QStringLiteral("ru_RU")));
    EXPECT_EQ(grid.weeks.size(), 9U);
    EXPECT_THAT(grid.monthLabels, ElementsAre(MonthLabel{0, u"нояб."_qs}, MonthLabel{2, u"дек."_qs},
                                              MonthLabel{7, u"янв."_qs}));
}

TEST(HeatmapGrid, CellOfADayOnlyInsideTheGrid) {
    const HeatmapGrid grid = gridOf({{QDate(2026, 3, 20), 1}, {QDate(2026, 4, 9), 1}});
    EXPECT_EQ(cellOfDay(grid, QDate(2026, 3, 16)), (HeatmapCell{0, 0}));
    EXPECT_EQ(cellOfDay(grid, QDate(2026, 3, 20)), (HeatmapCell{0, 4}));
    EXPECT_EQ(cellOfDay(grid, QDate(2026, 4, 12)), (HeatmapCell{3, 6}));
    EXPECT_EQ(cellOfDay(grid, QDate(2026, 3, 15)), std::nullopt);
    EXPECT_EQ(cellOfDay(grid, QDate(2026, 4, 13)), std::nullopt);
    EXPECT_EQ(cellOfDay(grid, QDate()), std::nullopt);
    EXPECT_EQ(cellOfDay(gridOf({}), QDate(2026, 3, 20)), std::nullopt);
}
