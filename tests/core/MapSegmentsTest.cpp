#include "core/MapSegments.h"

#include "TrackFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace korvanta {
namespace {

using testing::sampleAt;
using testing::trackOf;

JumpPhaseRange range(JumpPhase phase, std::ptrdiff_t start, std::ptrdiff_t end) {
    return JumpPhaseRange{Uuid::random(), phase, start, end};
}

// Sample i at latitude i, one per second; aircraft 0...10, freefall 10...110, deployment 110...115, canopy
// 115...200, ground 200...210.
JumpTrack jump() {
    std::vector<FlySightDataPoint> samples;
    std::vector<double> elapsed;
    for (int i = 0; i <= 210; ++i) {
        samples.push_back(sampleAt({static_cast<double>(i), 8}));
        elapsed.push_back(i);
    }
    return trackOf(std::move(samples), std::move(elapsed),
                   {range(JumpPhase::aircraft, 0, 10), range(JumpPhase::freefall, 10, 110),
                    range(JumpPhase::deployment, 110, 115), range(JumpPhase::canopy, 115, 200),
                    range(JumpPhase::ground, 200, 210)});
}

std::vector<double> opacities(const JumpTrack &track, ClosedRange window, const ZoomState &zoom) {
    std::vector<double> result;
    for (const VisibleMapSegment &segment : mapSegments(window, 0, track, zoom))
        result.push_back(segment.opacity);
    return result;
}

TEST(MapSegments, OpacityByZoom) {
    const JumpTrack track = jump();
    const ClosedRange whole{0, 210};
    EXPECT_EQ(opacities(track, whole, {}), (std::vector{0.4, 1.0, 0.9, 0.7, 0.3}));
    // A named zoom marks its phases, even when it found no span to zoom to.
    EXPECT_EQ(opacities(track, {115, 200}, {ZoomMode::canopy, ClosedRange{115, 200}}),
              (std::vector{0.2, 0.2, 0.2, 0.7, 0.2}));
    EXPECT_EQ(opacities(track, whole, {ZoomMode::freefall, std::nullopt}),
              (std::vector{0.2, 1.0, 0.9, 0.2, 0.2}));
    EXPECT_EQ(opacities(track, whole, {ZoomMode::freefallAndCanopy, std::nullopt}),
              (std::vector{0.2, 1.0, 0.9, 0.7, 0.2}));
}

TEST(MapSegments, FreeZoomMarksPhasesAQuarterInside) {
    const JumpTrack track = jump();
    const auto freefall = track.phases()[1]; // 10 ... 110 s
    const std::pair<ClosedRange, double> cases[] = {
        {{80, 500}, 1.0},  // 30 %
        {{90, 500}, 0.2},  // 20 %
        {{85, 110}, 1.0},  // exactly a quarter
        {{-50, 30}, 0.2},  // 20 % at the start
        {{40, 70}, 1.0},   // 30 % in the middle
        {{300, 400}, 0.2}, // outside: no overlap
    };
    for (const auto &[window, want] : cases) {
        EXPECT_EQ(segmentOpacity(track, freefall, window, {std::nullopt, window}), want) << window.lo;
    }
    // A phase without duration stands out.
    const JumpTrack instant = trackOf(std::vector<FlySightDataPoint>(3, sampleAt({47, 8})), {5, 5, 6},
                                      {range(JumpPhase::freefall, 0, 1)});
    EXPECT_EQ(segmentOpacity(instant, instant.phases()[0], {100, 200}, {std::nullopt, ClosedRange{100, 200}}),
              1.0);
    // The cap applies last: aircraft and ground stay faint even in focus.
    EXPECT_EQ(opacities(track, {0, 210}, {std::nullopt, ClosedRange{0, 210}}),
              (std::vector{0.4, 1.0, 0.9, 0.7, 0.3}));
    EXPECT_EQ(opacities(track, {60, 61}, {std::nullopt, ClosedRange{60, 61}}),
              (std::vector{0.2, 0.2, 0.2, 0.2, 0.2}));
}

TEST(MapSegments, OneSegmentPerRangeWithAllItsPositions) {
    const JumpTrack track = jump();
    const auto segments = mapSegments({0, 210}, 1, track, {});
    ASSERT_EQ(segments.size(), 5u);
    const VisibleMapSegment &canopy = segments[3];
    EXPECT_EQ(canopy.phase, JumpPhase::canopy);
    EXPECT_EQ(canopy.id, mapSegmentId(track.id(), JumpPhase::canopy, 115, 200));
    EXPECT_FALSE(canopy.isPrimary);
    EXPECT_EQ(canopy.color, track.jumperColor());
    ASSERT_EQ(canopy.coordinates.size(), 86u);
    EXPECT_EQ(canopy.coordinates.front().latitude, 115);
    EXPECT_EQ(canopy.coordinates.back().latitude, 200);
    // Neighbouring segments share their boundary sample.
    EXPECT_EQ(segments[2].coordinates.back(), canopy.coordinates.front());
    EXPECT_TRUE(mapSegments({0, 210}, 0, track, {})[0].isPrimary);
}

TEST(MapSegments, RangesOfFewerThanTwoSamplesGiveNone) {
    const JumpTrack track = trackOf(
        std::vector<FlySightDataPoint>(4, sampleAt({47, 8})), {0, 1, 2, 3},
        {range(JumpPhase::aircraft, 0, 0), range(JumpPhase::freefall, 3, 7), range(JumpPhase::canopy, 1, 3)});
    const auto segments = mapSegments({0, 3}, 0, track, {});
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].phase, JumpPhase::canopy);
}

} // namespace
} // namespace korvanta
