#include "core/MapRegion.h"

#include "TrackFixture.h"
#include "core/VisibleTracks.h"

#include <gtest/gtest.h>
#include <vector>

namespace korvanta {
namespace {

using testing::sampleAt;
using testing::trackOf;

JumpTrack trackThrough(std::vector<Coordinate> positions, std::vector<double> elapsed) {
    std::vector<FlySightDataPoint> samples;
    for (Coordinate position : positions) samples.push_back(sampleAt(position));
    return trackOf(std::move(samples), std::move(elapsed));
}

TEST(MapRegion, FitsTheVisiblePositionsInTheWindowWithAMargin) {
    const std::vector tracks{trackThrough({{47.00, 8.00}, {47.01, 8.02}, {47.10, 8.50}}, {0, 1, 2}),
                             trackThrough({{46.99, 8.03}, {40, 0}}, {1, 5})};
    const auto region = fittedMapRegion({0, 1}, visibleTracks(tracks, {}));
    ASSERT_TRUE(region);
    EXPECT_DOUBLE_EQ(region->center.latitude, 47.00);
    EXPECT_DOUBLE_EQ(region->center.longitude, 8.015);
    EXPECT_NEAR(region->latitudeDelta, 0.02 * 1.3, 1e-12);
    EXPECT_NEAR(region->longitudeDelta, 0.03 * 1.3, 1e-12);

    const auto primaryOnly = fittedMapRegion({0, 1}, visibleTracks(tracks, {tracks[1].id()}));
    ASSERT_TRUE(primaryOnly);
    EXPECT_DOUBLE_EQ(primaryOnly->center.latitude, 47.005);
}

TEST(MapRegion, ShortWindowsKeepTheFloor) {
    const std::vector tracks{trackThrough({{47.0, 8.0}, {47.001, 8.0}, {47.5, 8.5}}, {0, 1, 2})};
    const auto single = fittedMapRegion({2, 2}, visibleTracks(tracks, {}));
    EXPECT_EQ(single, (MapRegion{{47.5, 8.5}, 0.002, 0.002}));
    // 0.001° × 1.3 is below the floor; the longitudes do not differ at all.
    const auto near = fittedMapRegion({0, 1}, visibleTracks(tracks, {}));
    ASSERT_TRUE(near);
    EXPECT_EQ(near->latitudeDelta, 0.002);
    EXPECT_EQ(near->longitudeDelta, 0.002);
}

TEST(MapRegion, NoneWithoutSamplesInTheWindow) {
    const std::vector tracks{trackThrough({{47.0, 8.0}, {47.5, 8.5}}, {0, 2})};
    EXPECT_EQ(fittedMapRegion({0.5, 1.5}, visibleTracks(tracks, {})), std::nullopt);
    EXPECT_EQ(fittedMapRegion({0, 2}, {}), std::nullopt);
}

TEST(MapRegion, AClockThatJumpedBackIsSearchedThroughout) {
    const std::vector tracks{
        trackThrough({{47.0, 8.0}, {47.5, 8.5}, {46.0, 7.0}, {45.0, 9.0}}, {5, 10, 2, 6})};
    const auto region = fittedMapRegion({5, 6}, visibleTracks(tracks, {}));
    ASSERT_TRUE(region);
    EXPECT_DOUBLE_EQ(region->center.latitude, 46.0);
    EXPECT_DOUBLE_EQ(region->center.longitude, 8.5);
}

} // namespace
} // namespace korvanta
