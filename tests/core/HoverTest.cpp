#include "TrackFixture.h"
#include "core/HoverSnap.h"
#include "core/HoveredPoints.h"
#include "core/VisibleTracks.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace korvanta {
namespace {

using testing::sampleAt;
using testing::trackOf;

// Sample i sits at latitude i, so a hovered point tells which sample it is.
JumpTrack trackTimedAt(std::vector<double> elapsed) {
    std::vector<FlySightDataPoint> samples;
    for (std::size_t i = 0; i < elapsed.size(); ++i) samples.push_back(sampleAt({static_cast<double>(i), 8}));
    return trackOf(std::move(samples), std::move(elapsed));
}

TEST(HoverSnap, StoresThePrimarysNearestSampleTime) {
    const std::vector tracks{trackTimedAt({9.5, 10.0, 10.5, 11.0}), trackTimedAt({10.24})};
    const std::pair<double, double> cases[] = {{10.25, 10.5}, // tie: the later sample
                                               {10.2, 10.0},
                                               {10.1, 10.0},
                                               {-3, 9.5},
                                               {99, 11.0}};
    for (const auto &[pointer, stored] : cases)
        EXPECT_EQ(snappedHoverTime(pointer, tracks), stored) << pointer;
    EXPECT_EQ(snappedHoverTime(std::nullopt, tracks), std::nullopt);
}

TEST(HoverSnap, WithoutSamplesStoresThePointerTime) {
    EXPECT_EQ(snappedHoverTime(10.25, {}), 10.25);
    const std::vector empty{trackOf({}, {})};
    EXPECT_EQ(snappedHoverTime(10.25, empty), 10.25);
}

TEST(HoverSnap, AClockThatJumpedBackIsSearchedThroughout) {
    const std::vector tracks{trackTimedAt({10, 12, 9, 11.5})};
    EXPECT_EQ(snappedHoverTime(11.6, tracks), 11.5);
    EXPECT_EQ(snappedHoverTime(9.2, tracks), 9);
}

TEST(HoveredPoints, NearestSampleWithinTwoSeconds) {
    const std::vector tracks{trackTimedAt({8.0, 12.0}), trackTimedAt({9.0, 11.0}), trackTimedAt({8.01, 20}),
                             trackOf({}, {})};
    const auto visible = visibleTracks(tracks, {});
    const auto points = hoveredPoints(10.0, visible);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_FALSE(points[0]); // 2.0 s away is out of reach
    ASSERT_TRUE(points[1]);
    EXPECT_EQ(points[1]->coordinate.latitude, 1); // tie: the later sample, at 11.0
    ASSERT_TRUE(points[2]);
    EXPECT_EQ(points[2]->coordinate.latitude, 0);
    EXPECT_FALSE(points[3]);

    const auto notHovered = hoveredPoints(std::nullopt, visible);
    ASSERT_EQ(notHovered.size(), 4u);
    EXPECT_TRUE(std::ranges::none_of(notHovered, [](const auto &point) { return point.has_value(); }));
}

TEST(HoveredPoints, OnlyVisibleTracksInTheirOrder) {
    const std::vector tracks{trackTimedAt({0, 1}), trackTimedAt({5, 10}), trackTimedAt({10, 11})};
    const auto points = hoveredPoints(10.4, visibleTracks(tracks, {tracks[0].id()}));
    ASSERT_EQ(points.size(), 2u);
    ASSERT_TRUE(points[0] && points[1]);
    EXPECT_EQ(points[0]->coordinate.latitude, 1);
    EXPECT_EQ(points[1]->coordinate.latitude, 0);
}

} // namespace
} // namespace korvanta
