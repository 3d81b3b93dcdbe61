#include "detail/map/MapCamera.h"

#include "detail/map/WebMercator.h"

#include <cmath>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

constexpr ViewportSize viewport{800, 600};

TEST(MapCamera, ARegionFillsTheViewAlongItsTighterSide) {
    // 360° of longitude is 256 points at zoom 0: a region 0.1° wide needs 800 / (256 / 3600) points.
    const MapRegion wide{{0, 10}, 0.001, 0.1};
    const MapCamera wideCamera = regionCamera(wide, viewport);
    EXPECT_NEAR(wideCamera.zoom, std::log2(800 / (0.1 / 360 * 256)), 1e-9);
    EXPECT_EQ(wideCamera.center, wide.center);
    EXPECT_EQ(wideCamera.rotation, 0);
    // The region's edges land on the view's edges.
    EXPECT_NEAR(screenPoint(wideCamera, viewport, {0, 10.05}).x, 800, 1e-6);
    EXPECT_NEAR(screenPoint(wideCamera, viewport, {0, 9.95}).x, 0, 1e-6);

    // A tall region at 47° N: its latitude span decides, in Mercator terms.
    const MapRegion tall{{47, 8}, 0.02, 0.002};
    const MapCamera tallCamera = regionCamera(tall, viewport);
    EXPECT_NEAR(screenPoint(tallCamera, viewport, {47.01, 8}).y, 0, 0.5);
    EXPECT_NEAR(screenPoint(tallCamera, viewport, {46.99, 8}).y, 600, 0.5);
}

TEST(MapCamera, FittingLeavesThePaddingFreeAndClampsTheZoom) {
    const CoordinateBounds bounds{46.99, 47.01, 7.99, 8.05};
    const MapCamera camera = fittedCamera(bounds, viewport, 40);
    const ScreenPoint northWest = screenPoint(camera, viewport, {47.01, 7.99});
    const ScreenPoint southEast = screenPoint(camera, viewport, {46.99, 8.05});
    // The longitude span is the tighter one here: it touches the padding, the latitudes stay inside it.
    EXPECT_NEAR(northWest.x, 40, 1e-6);
    EXPECT_NEAR(southEast.x, 760, 1e-6);
    EXPECT_GE(northWest.y, 40 - 1e-6);
    EXPECT_LE(southEast.y, 560 + 1e-6);
    EXPECT_NEAR((northWest.y + southEast.y) / 2, 300, 1e-6);

    // A single point cannot be fitted: the closest zoom. A view smaller than its padding still gets a
    // camera within the zooms.
    EXPECT_EQ(fittedCamera({47, 47, 8, 8}, viewport, 40).zoom, maxCameraZoom);
    const MapCamera tiny = fittedCamera({-80, 80, -170, 170}, {10, 10}, 40);
    EXPECT_EQ(tiny.zoom, minCameraZoom);
}

TEST(MapCamera, ContentBoundsCoverSegmentsAndTheJumpRun) {
    std::vector<VisibleMapSegment> segments(2);
    segments[0].coordinates = {{47, 8}, {47.1, 8.2}};
    segments[1].coordinates = {{46.9, 8.1}};
    EXPECT_EQ(contentBounds(segments, std::nullopt), (CoordinateBounds{46.9, 47.1, 8, 8.2}));
    EXPECT_EQ(contentBounds(segments, MapLine{{47.2, 7.9}, {47, 8}}),
              (CoordinateBounds{46.9, 47.2, 7.9, 8.2}));
    EXPECT_EQ(contentBounds({}, std::nullopt), std::nullopt);
    EXPECT_EQ(contentBounds({}, MapLine{{1, 2}, {3, 4}}), (CoordinateBounds{1, 3, 2, 4}));
}

TEST(MapCamera, ScreenPointsAndBackWithATurnedMap) {
    const MapCamera camera{{47, 8}, 15, 90};
    // Turned 90° clockwise, north points right.
    const ScreenPoint north = screenPoint(camera, viewport, {47.001, 8});
    EXPECT_GT(north.x, 400);
    EXPECT_NEAR(north.y, 300, 1e-6);
    const ScreenPoint center = screenPoint(camera, viewport, camera.center);
    EXPECT_NEAR(center.x, 400, 1e-9);
    EXPECT_NEAR(center.y, 300, 1e-9);
    for (ScreenPoint p : {ScreenPoint{0, 0}, ScreenPoint{123.5, 456.25}, ScreenPoint{800, 600}}) {
        const ScreenPoint back = screenPoint(camera, viewport, coordinateAtScreen(camera, viewport, p));
        EXPECT_NEAR(back.x, p.x, 1e-6);
        EXPECT_NEAR(back.y, p.y, 1e-6);
    }
}

TEST(MapCamera, GesturesAsCameraChanges) {
    const MapCamera camera{{47, 8}, 14, 30};
    const Coordinate grabbed = coordinateAtScreen(camera, viewport, {100, 100});

    // A drag carries the grabbed ground with the pointer, turned map or not.
    const MapCamera moved = panned(camera, viewport, 50, -20);
    const ScreenPoint now = screenPoint(moved, viewport, grabbed);
    EXPECT_NEAR(now.x, 150, 1e-6);
    EXPECT_NEAR(now.y, 80, 1e-6);
    EXPECT_EQ(moved.zoom, camera.zoom);

    // The wheel and the double click zoom about the pointer.
    const MapCamera zoomed = zoomedAt(camera, viewport, {100, 100}, zoomPerDoubleClick);
    EXPECT_EQ(zoomed.zoom, 15);
    const ScreenPoint held = screenPoint(zoomed, viewport, grabbed);
    EXPECT_NEAR(held.x, 100, 1e-6);
    EXPECT_NEAR(held.y, 100, 1e-6);
    EXPECT_EQ(zoomedAt(camera, viewport, {400, 300}, 100).zoom, maxCameraZoom);
    EXPECT_EQ(zoomedAt(camera, viewport, {400, 300}, -100).zoom, minCameraZoom);

    // Sweeping the pointer a quarter turn clockwise about the centre turns the map with it; north up undoes
    // it.
    const MapCamera turned = rotatedByDrag(camera, viewport, {500, 300}, {400, 400});
    EXPECT_NEAR(turned.rotation, 120, 1e-9);
    EXPECT_EQ(turned.center, camera.center);
    EXPECT_NEAR(rotatedByDrag(turned, viewport, {500, 300}, {300, 299.999}).rotation, -60, 1e-3);
    EXPECT_EQ(northUp(turned).rotation, 0);
    EXPECT_EQ(northUp(turned).center, camera.center);
}

} // namespace
} // namespace korvanta
