#include "detail/StatsBarItems.h"

#include <gtest/gtest.h>

namespace korvanta {
namespace {

TEST(StatsBarItems, NineFiguresInTheChosenUnits) {
    JumpStatistics statistics;
    statistics.exitAltitude = 4000;
    statistics.pitchAltitude = 1200;
    statistics.deploymentAltitude = 250.6;
    statistics.freefallDuration = 59.9;
    statistics.canopyDuration = 61.0;
    statistics.maxFreefallSpeed = 55;
    statistics.maxHorizontalSpeed = 20;
    statistics.avgFreefallSpeed = 50;
    statistics.deploymentSpeed = 10;

    const std::vector<StatItem> metric{
        {"Exit", "4000 m"},       {"Pitch", "1200 m"},       {"Saddle", "251 m"},
        {"Freefall", "0:59"},     {"Canopy", "1:01"},        {"Max V.Spd", "198 km/h"},
        {"Max H.Spd", "72 km/h"}, {"Avg F.Spd", "180 km/h"}, {"Deploy Spd", "36 km/h"}};
    EXPECT_EQ(statItems(statistics, true), metric);

    const auto imperial = statItems(statistics, false);
    ASSERT_EQ(imperial.size(), 9u);
    EXPECT_EQ(imperial[2].value, "822 ft");
    EXPECT_EQ(imperial[5].value, "123 mph");
    EXPECT_EQ(imperial[3].value, "0:59");
}

TEST(StatsBarItems, NoItemsWithoutStatisticsAndTheTooltipNamesTheJumper) {
    EXPECT_TRUE(statItems(std::nullopt, true).empty());
    EXPECT_EQ(statsBarTooltip("alice", "track.csv"), "alice \u2014 track.csv");
}

} // namespace
} // namespace korvanta
