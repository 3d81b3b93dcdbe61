#include "core/Zoom.h"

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

// One sample at each phase boundary: the first sample, exit, deployment, canopy, landing, the last sample.
JumpTrack jumpTimedAt(std::vector<double> boundaries) {
    std::vector<FlySightDataPoint> samples(boundaries.size(), sampleAt({47, 8}));
    return trackOf(std::move(samples), std::move(boundaries),
                   {range(JumpPhase::aircraft, 0, 1), range(JumpPhase::freefall, 1, 2),
                    range(JumpPhase::deployment, 2, 3), range(JumpPhase::canopy, 3, 4),
                    range(JumpPhase::ground, 4, 5)});
}

JumpTrack withoutPhases() {
    return trackOf({sampleAt({47, 8}), sampleAt({47, 8})}, {0, 1});
}

class ZoomTest : public ::testing::Test {
protected:
    std::vector<JumpTrack> tracks{jumpTimedAt({0, 30.0, 60, 95.0, 300, 310}),
                                  jumpTimedAt({0, 28.0, 61, 97.5, 290, 320})};
    std::optional<ClosedRange> spanOf(ZoomMode mode, const TrackIdSet &hidden = {}) const {
        return zoomSpan(mode, visibleTracks(tracks, hidden));
    }
};

TEST_F(ZoomTest, NamedSpansCoverEveryVisibleJumper) {
    EXPECT_EQ(spanOf(ZoomMode::freefall), (ClosedRange{28.0, 97.5}));
    EXPECT_EQ(spanOf(ZoomMode::freefall, {tracks[1].id()}), (ClosedRange{30.0, 95.0}));
    EXPECT_EQ(spanOf(ZoomMode::canopy), (ClosedRange{95.0, 300}));
    EXPECT_EQ(spanOf(ZoomMode::freefallAndCanopy), (ClosedRange{28.0, 300}));
    EXPECT_EQ(spanOf(ZoomMode::freefallAndCanopy, {tracks[0].id()}), (ClosedRange{28.0, 290}));
    EXPECT_EQ(spanOf(ZoomMode::canopy, {tracks[0].id(), tracks[1].id()}), std::nullopt);
}

TEST_F(ZoomTest, NoSpanWithoutThePhasesOrWithoutLength) {
    const std::vector phaseless{withoutPhases()};
    EXPECT_EQ(zoomSpan(ZoomMode::canopy, visibleTracks(phaseless, {})), std::nullopt);
    const std::vector instant{trackOf(std::vector<FlySightDataPoint>(3, sampleAt({47, 8})), {0, 5, 5},
                                      {range(JumpPhase::aircraft, 0, 1), range(JumpPhase::canopy, 1, 2)})};
    EXPECT_EQ(zoomSpan(ZoomMode::canopy, visibleTracks(instant, {})), std::nullopt);
}

TEST_F(ZoomTest, SpaceZoomsToFreefallAndCanopyOrBackToTheWholeJump) {
    const ZoomState whole;
    const ZoomState zoomed{ZoomMode::freefallAndCanopy, ClosedRange{28.0, 300}};
    EXPECT_EQ(toggleZoom(whole, tracks, {}), zoomed);
    EXPECT_EQ(toggleZoom(zoomed, tracks, {}), resetZoom());
    EXPECT_EQ(toggleZoom({ZoomMode::canopy, std::nullopt}, tracks, {}), resetZoom());
    EXPECT_EQ(toggleZoom({std::nullopt, ClosedRange{40, 50}}, tracks, {}), resetZoom());
    // The primary track decides even while hidden; the span then comes from the visible companion.
    EXPECT_EQ(toggleZoom(whole, tracks, {tracks[0].id()}),
              (ZoomState{ZoomMode::freefallAndCanopy, ClosedRange{28.0, 290}}));

    EXPECT_EQ(toggleZoom(whole, {}, {}), std::nullopt);
    const std::vector primaryWithoutFreefall{withoutPhases(), tracks[1]};
    EXPECT_EQ(toggleZoom(whole, primaryWithoutFreefall, {}), std::nullopt);
}

} // namespace
} // namespace korvanta
