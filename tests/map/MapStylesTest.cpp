#include "detail/map/ScaleBar.h"
#include "detail/map/StrokeStyles.h"

#include <gtest/gtest.h>

namespace korvanta {
namespace {

TEST(StrokeStyles, WidthsAndDashesPerPhaseWithTheLeadTrackWider) {
    const std::tuple<JumpPhase, bool, StrokeStyle> cases[] = {
        {JumpPhase::aircraft, true, {1.5, {6, 4}}},   {JumpPhase::aircraft, false, {1.25, {6, 4}}},
        {JumpPhase::freefall, true, {3.0, {}}},       {JumpPhase::freefall, false, {2.5, {}}},
        {JumpPhase::deployment, true, {3.0, {4, 3}}}, {JumpPhase::deployment, false, {2.5, {4, 3}}},
        {JumpPhase::canopy, true, {2.1, {8, 3}}},     {JumpPhase::canopy, false, {1.75, {8, 3}}},
        {JumpPhase::ground, true, {0.9, {2, 4}}},     {JumpPhase::ground, false, {0.75, {2, 4}}},
    };
    for (const auto &[phase, isPrimary, want] : cases) {
        const StrokeStyle got = strokeStyle(phase, isPrimary);
        EXPECT_DOUBLE_EQ(got.width, want.width) << rawText(phase) << isPrimary;
        EXPECT_EQ(got.dashes, want.dashes) << rawText(phase) << isPrimary;
    }
    // The casing is 2 points wider with the same dashes, in black at 0.45 of the segment's opacity.
    EXPECT_EQ(casingStyle(strokeStyle(JumpPhase::aircraft, false)), (StrokeStyle{3.25, {6, 4}}));
    EXPECT_EQ(casingStyle(strokeStyle(JumpPhase::freefall, true)), (StrokeStyle{5, {}}));
    EXPECT_DOUBLE_EQ(casingOpacity(0.2), 0.09);
    EXPECT_EQ(jumpRunStrokeStyle(), (StrokeStyle{2, {8, 6}}));
}

TEST(ScaleBar, RoundDistancesThatFit) {
    const std::tuple<double, double, bool, ScaleBar> cases[] = {
        {1, 120, true, {100, "100 m"}},
        {3, 120, true, {200.0 / 3, "200 m"}},
        {10, 120, true, {100, "1 km"}},
        {100, 120, true, {100, "10 km"}},
        {0.004, 120, true, {0, ""}},
        {0.3048, 120, false, {100, "100 ft"}},
        {20, 120, false, {1609.344 / 20, "1 mi"}},
    };
    for (const auto &[metresPerPoint, maxLength, useMetric, want] : cases) {
        const ScaleBar got = scaleBar(metresPerPoint, maxLength, useMetric);
        EXPECT_EQ(got.label, want.label) << metresPerPoint;
        EXPECT_NEAR(got.length, want.length, 1e-9) << metresPerPoint;
    }
    EXPECT_EQ(scaleBar(0, 120, true), ScaleBar{});
}

} // namespace
} // namespace korvanta
