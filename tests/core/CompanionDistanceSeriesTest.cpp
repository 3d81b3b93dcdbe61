#include "core/CompanionDistanceSeries.h"

#include "TrackFixture.h"
#include "core/HaversineDistance.h"

#include <cmath>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

using testing::sampleAt;
using testing::trackOf;

constexpr Coordinate here{47.0, 8.0};
constexpr Coordinate east{47.0, 8.001};

std::vector<std::int64_t> idsOf(const ChartPoints &points) {
    std::vector<std::int64_t> ids;
    for (const ChartPoint &point : points) ids.push_back(point.id);
    return ids;
}

TEST(CompanionDistanceSeries, SeparationsOfTheNearestSampleInTime) {
    const JumpTrack primary = trackOf(std::vector(6, sampleAt(here, 3000)), testing::everyFifthSecond(6));
    // The companion started 0.1 s earlier and is 400 m higher; its samples lie on the primary's axis.
    const JumpTrack companion =
        trackOf(std::vector(7, sampleAt(east, 3400)), {-0.1, 0.1, 0.3, 0.5, 0.7, 0.9, 1.1});
    const CompanionDistanceData data = companionDistanceSeries(primary, companion, true);

    EXPECT_EQ(data.id, companion.id());
    EXPECT_EQ(data.companionName, companion.jumperName());
    EXPECT_EQ(data.companionColor, companion.jumperColor());
    const double ground = haversineDistance(here, east);
    for (DistanceSeries series : allDistanceSeries) {
        ASSERT_EQ(data.data[series].size(), 6u) << rawText(series);
        EXPECT_EQ(data.data[series][4].id, 4);
        EXPECT_EQ(data.data[series][4].seconds, 0.8);
    }
    EXPECT_NEAR(data.data[DistanceSeries::horizontalDistance][2].value, ground, 1e-6);
    EXPECT_DOUBLE_EQ(data.data[DistanceSeries::verticalDistance][2].value, 400);
    EXPECT_NEAR(data.data[DistanceSeries::totalDistance][2].value, std::hypot(ground, 400.0), 1e-6);

    const CompanionDistanceData feet = companionDistanceSeries(primary, companion, false);
    EXPECT_DOUBLE_EQ(feet.data[DistanceSeries::verticalDistance][2].value, 400 * 3.28084);
}

TEST(CompanionDistanceSeries, OnlyPairsOfAccurateFixesCount) {
    std::vector<FlySightDataPoint> primarySamples(6, sampleAt(here));
    primarySamples[1].horizontalAccuracy = 50.0;  // not below 50: dropped
    primarySamples[3].horizontalAccuracy = 49.99; // kept
    primarySamples[4].horizontalAccuracy = 0;     // absent in the file: kept
    const JumpTrack primary = trackOf(primarySamples, testing::everyFifthSecond(6));
    const JumpTrack companion = trackOf(std::vector(6, sampleAt(east)), testing::everyFifthSecond(6));
    EXPECT_EQ(idsOf(companionDistanceSeries(primary, companion, true).data[DistanceSeries::totalDistance]),
              (std::vector<std::int64_t>{0, 2, 3, 4, 5}));

    const JumpTrack inaccurate =
        trackOf(std::vector(6, sampleAt(east, 1000, 50)), testing::everyFifthSecond(6));
    const CompanionDistanceData none = companionDistanceSeries(primary, inaccurate, true);
    for (DistanceSeries series : allDistanceSeries) EXPECT_TRUE(none.data[series].empty()) << rawText(series);
}

TEST(CompanionDistanceSeries, EachSeriesIsSmoothedOverTheNeighbouringPointsThatPassed) {
    std::vector<FlySightDataPoint> primarySamples(6, sampleAt(here, 1000));
    primarySamples[2].horizontalAccuracy = 80; // dropped: its neighbours in the list are samples 1 and 3
    const JumpTrack primary = trackOf(primarySamples, testing::everyFifthSecond(6));
    const JumpTrack companion = trackOf({sampleAt(here, 1001), sampleAt(here, 1009), sampleAt(here, 1500),
                                         sampleAt(here, 1002), sampleAt(here, 1008), sampleAt(here, 1003)},
                                        testing::everyFifthSecond(6));
    const CompanionDistanceData data = companionDistanceSeries(primary, companion, true);
    for (DistanceSeries series : {DistanceSeries::verticalDistance, DistanceSeries::totalDistance}) {
        const ChartPoints &points = data.data[series];
        EXPECT_EQ(idsOf(points), (std::vector<std::int64_t>{0, 1, 3, 4, 5})) << rawText(series);
        std::vector<double> values;
        for (const ChartPoint &point : points) values.push_back(std::round(point.value * 1e6) / 1e6);
        // 1, 9, 2, 8, 3 smoothed with a window of five.
        EXPECT_EQ(values, (std::vector<double>{2, 8, 3, 8, 3})) << rawText(series);
    }
}

TEST(CompanionDistanceSeries, ASingleCompanionSampleServesEveryPrimarySample) {
    const JumpTrack primary = trackOf(std::vector(5, sampleAt(here, 2000)), testing::everyFifthSecond(5));
    const JumpTrack single = trackOf({sampleAt(here, 2010)}, {30});
    const auto vertical =
        companionDistanceSeries(primary, single, true).data[DistanceSeries::verticalDistance];
    ASSERT_EQ(vertical.size(), 5u);
    for (const ChartPoint &point : vertical) EXPECT_DOUBLE_EQ(point.value, 10);

    const auto empty = companionDistanceSeries(primary, trackOf({}, {}), true);
    for (DistanceSeries series : allDistanceSeries)
        EXPECT_TRUE(empty.data[series].empty()) << rawText(series);
}

TEST(CompanionDistanceSeries, ACompanionClockThatJumpsBackStillPairsByTime) {
    const JumpTrack primary = trackOf(std::vector(3, sampleAt(here, 1000)), {0, 1, 2});
    // Heights tell the samples apart; the clock jumped back after the second sample.
    const JumpTrack companion =
        trackOf({sampleAt(here, 1001), sampleAt(here, 1009), sampleAt(here, 1002), sampleAt(here, 1003)},
                {0, 2, 0.9, 1.8});
    ASSERT_FALSE(companion.isElapsedAscending());
    // The window of five exceeds three points: the values come back unfiltered.
    const CompanionDistanceData data = companionDistanceSeries(primary, companion, true);
    std::vector<double> vertical;
    for (const ChartPoint &point : data.data[DistanceSeries::verticalDistance])
        vertical.push_back(point.value);
    ASSERT_EQ(vertical.size(), 3u);
    EXPECT_NEAR(vertical[0], 1, 1e-9);
    EXPECT_NEAR(vertical[1], 2, 1e-9);
    EXPECT_NEAR(vertical[2], 9, 1e-9);
}

} // namespace
} // namespace korvanta
