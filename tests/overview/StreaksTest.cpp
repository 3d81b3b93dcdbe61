#include "overview/Streaks.h"

#include "OverviewFixtures.h"

#include <gtest/gtest.h>

using namespace korvanta;
using namespace korvanta::testing;

TEST(Streaks, CountConsecutiveJumpDays) {
    const struct {
        const char *name;
        std::vector<QDate> days;
        Streaks want;
    } cases[] = {
        {"none", {}, {0, 0}},
        {"one day", {QDate(2026, 5, 1)}, {1, 1}},
        {"1st-3rd and 10th-11th",
         {QDate(2026, 5, 10), QDate(2026, 5, 1), QDate(2026, 5, 3), QDate(2026, 5, 11), QDate(2026, 5, 2)},
         {2, 3}},
        {"two jumps on a day count one day",
         {QDate(2026, 5, 1), QDate(2026, 5, 1), QDate(2026, 5, 2)},
         {2, 2}},
        {"across a month and a year end",
         {QDate(2025, 12, 31), QDate(2026, 1, 1), QDate(2026, 2, 1)},
         {1, 2}},
        {"the latest run is the best", {QDate(2026, 2, 27), QDate(2026, 2, 28), QDate(2026, 3, 1)}, {3, 3}},
        // Three days in a row a year ago still make a current streak: it ends on the last jump day.
        {"long ago", {QDate(2025, 6, 1), QDate(2025, 6, 2), QDate(2025, 6, 3)}, {3, 3}},
    };
    for (const auto &c : cases) {
        const std::vector<JumpGroup> groups = groupsOn(c.days);
        EXPECT_EQ(streaks(datedGroups(groups, fixedCalendar())), c.want) << c.name;
    }
}

// Days, not 24-hour steps: the spring-forward day has 23 hours and still follows the day before.
TEST(Streaks, DaylightSavingDaysAreOneDayApart) {
    const QTimeZone warsaw("Europe/Warsaw");
    if (!warsaw.isValid()) GTEST_SKIP() << "no tz database entry for Europe/Warsaw";
    const std::vector<JumpGroup> groups{groupOf("a", at(2026, 3, 28, 23, 30, warsaw)),
                                        groupOf("b", at(2026, 3, 29, 23, 30, warsaw)),
                                        groupOf("c", at(2026, 3, 30, 0, 10, warsaw))};
    EXPECT_EQ(streaks(datedGroups(groups, OverviewCalendar(warsaw, Qt::Monday))), (Streaks{3, 3}));
}
