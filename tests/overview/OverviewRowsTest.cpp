#include "overview/OverviewRows.h"

#include "OverviewFixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace korvanta;
using korvanta::testing::groupOf;

// A dated jump shows its date and time beside its list name; an undated one shows the list name twice.
TEST(OverviewRows, JumpRowsTitleByDateOrListName) {
    const std::vector<JumpGroup> groups{groupOf("morning", Instant{1'000'000}),
                                        groupOf("lost", std::nullopt)};
    const auto rows =
        jumpListRows(groups, [](Instant instant) { return QString::number(instant.microseconds); });
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (JumpListRow{QString::fromStdString(groups[0].id.toString()), "1000000", "morning"}));
    EXPECT_EQ(rows[1].title, "lost");
    EXPECT_EQ(rows[1].name, "lost");
}

TEST(OverviewRows, MonthRowsNameTheMonthStandAloneWithCountAndRate) {
    const std::vector<MonthStat> stats{{QDate(2026, 12, 1), 9, 9 / (31 / 7.0)}, {QDate(2026, 2, 1), 12, 3.0}};
    EXPECT_THAT(
        monthStatRows(stats, QLocale("pl_PL")),
        ::testing::ElementsAre(MonthStatRow{QString::fromUtf16(u"grudzień 2026"), "9 jumps", "2.0/wk"},
                               MonthStatRow{"luty 2026", "12 jumps", "3.0/wk"}));
}

// Columns of at least 170 with 10 between them: two need 350.
TEST(OverviewRows, KeyFigureColumnsThatFit) {
    const struct {
        double width;
        int columns;
    } cases[] = {{0, 1}, {-5, 1}, {169, 1}, {349.9, 1}, {350, 2}, {530, 3}, {1090, 6}, {2000, 11}};
    for (const auto &c : cases) EXPECT_EQ(adaptiveColumnCount(c.width, 170, 10), c.columns) << c.width;
}
