#include "detail/map/SegmentLayer.h"

#include <gtest/gtest.h>

namespace korvanta {
namespace {

constexpr ViewportSize viewport{600, 400};
constexpr Coordinate a{47.000, 8.000};
constexpr Coordinate b{47.010, 8.020};

SegmentLayer layerOfOneLine() {
    SegmentLayer layer;
    const std::vector<VisibleMapSegment> segments{{"s", JumpPhase::freefall, true, {255, 0, 0}, 1.0, {a, b}}};
    layer.setContent(segments, std::nullopt);
    return layer;
}

// Where the layer shows a coordinate for `camera`: through the image it was drawn into at `drawn`.
QPointF shownAt(const SegmentLayer &layer, const MapCamera &drawn, const MapCamera &camera, Coordinate c) {
    const double margin = (layer.image().deviceIndependentSize().width() - viewport.width) / 2;
    const ScreenPoint inImage = screenPoint(drawn, viewport, c);
    return layer.placement(camera, viewport).map(QPointF(inImage.x + margin, inImage.y + margin));
}

TEST(SegmentLayer, TheImageFollowsTheCameraUntilItMustBeDrawnAgain) {
    SegmentLayer layer = layerOfOneLine();
    const MapCamera drawn{{47.005, 8.01}, 14, 10};
    EXPECT_TRUE(layer.needsRender(drawn, viewport, 2, false));
    layer.render(drawn, viewport, 2);
    EXPECT_EQ(layer.renderCount(), 1);
    EXPECT_FALSE(layer.needsRender(drawn, viewport, 2, true));

    // Pans, zooms and turns move the drawn image onto the positions the camera gives.
    const MapCamera moves[] = {
        panned(drawn, viewport, 60, -40),
        zoomedAt(drawn, viewport, {100, 80}, 0.4),
        rotatedByDrag(drawn, viewport, {500, 200}, {300, 390}),
    };
    for (const MapCamera &camera : moves) {
        for (Coordinate c : {a, b}) {
            const ScreenPoint want = screenPoint(camera, viewport, c);
            const QPointF shown = shownAt(layer, drawn, camera, c);
            EXPECT_NEAR(shown.x(), want.x, 1e-6);
            EXPECT_NEAR(shown.y(), want.y, 1e-6);
        }
        EXPECT_FALSE(layer.needsRender(camera, viewport, 2, false)) << camera.zoom;
    }
    // Once settled, a pan still needs nothing; another zoom or turn is drawn sharp again.
    EXPECT_FALSE(layer.needsRender(moves[0], viewport, 2, true));
    EXPECT_TRUE(layer.needsRender(moves[1], viewport, 2, true));
    EXPECT_TRUE(layer.needsRender(moves[2], viewport, 2, true));

    // The view leaves the image, or the image would be scaled too far; another size or ratio.
    EXPECT_TRUE(layer.needsRender(panned(drawn, viewport, 400, 0), viewport, 2, false));
    EXPECT_TRUE(layer.needsRender(zoomedAt(drawn, viewport, {300, 200}, -0.7), viewport, 2, false));
    EXPECT_TRUE(layer.needsRender(zoomedAt(drawn, viewport, {300, 200}, 1.2), viewport, 2, false));
    EXPECT_TRUE(layer.needsRender(drawn, {601, 400}, 2, false));
    EXPECT_TRUE(layer.needsRender(drawn, viewport, 1, false));

    // New content is always drawn.
    layer.setContent({}, MapLine{a, b});
    EXPECT_TRUE(layer.needsRender(drawn, viewport, 2, false));
}

} // namespace
} // namespace korvanta
