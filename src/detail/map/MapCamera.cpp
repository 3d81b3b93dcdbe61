#include "detail/map/MapCamera.h"

#include "detail/map/WebMercator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvanta {
namespace {

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}
constexpr double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

void include(std::optional<CoordinateBounds> &bounds, Coordinate c) {
    if (!bounds) {
        bounds = CoordinateBounds{c.latitude, c.latitude, c.longitude, c.longitude};
        return;
    }
    bounds->minLatitude = std::min(bounds->minLatitude, c.latitude);
    bounds->maxLatitude = std::max(bounds->maxLatitude, c.latitude);
    bounds->minLongitude = std::min(bounds->minLongitude, c.longitude);
    bounds->maxLongitude = std::max(bounds->maxLongitude, c.longitude);
}

// The camera centred on `center` whose zoom fits a box of the given size at zoom 0 into the viewport.
MapCamera fitted(Coordinate center, double width0, double height0, ViewportSize viewport, double padding) {
    const double width = std::max(1.0, viewport.width - 2 * padding);
    const double height = std::max(1.0, viewport.height - 2 * padding);
    double zoom = maxCameraZoom;
    if (width0 > 0) zoom = std::min(zoom, std::log2(width / width0));
    if (height0 > 0) zoom = std::min(zoom, std::log2(height / height0));
    return {center, std::clamp(zoom, minCameraZoom, maxCameraZoom), 0};
}

// The screen offset from the view's centre of a world offset, turned with the map.
ScreenPoint turned(double dx, double dy, double rotation) {
    const double a = radians(rotation);
    return {dx * std::cos(a) - dy * std::sin(a), dx * std::sin(a) + dy * std::cos(a)};
}

} // namespace

std::optional<CoordinateBounds> contentBounds(std::span<const VisibleMapSegment> segments,
                                              const std::optional<MapLine> &jumpRunLine) {
    std::optional<CoordinateBounds> bounds;
    for (const VisibleMapSegment &segment : segments)
        for (Coordinate c : segment.coordinates) include(bounds, c);
    if (jumpRunLine) {
        include(bounds, jumpRunLine->start);
        include(bounds, jumpRunLine->end);
    }
    return bounds;
}

MapCamera fittedCamera(const CoordinateBounds &bounds, ViewportSize viewport, double padding) {
    const WorldPoint northWest = worldPoint({bounds.maxLatitude, bounds.minLongitude}, 0);
    const WorldPoint southEast = worldPoint({bounds.minLatitude, bounds.maxLongitude}, 0);
    const Coordinate center =
        coordinateAt({(northWest.x + southEast.x) / 2, (northWest.y + southEast.y) / 2}, 0);
    return fitted(center, southEast.x - northWest.x, southEast.y - northWest.y, viewport, padding);
}

MapCamera regionCamera(const MapRegion &region, ViewportSize viewport) {
    const Coordinate c = region.center;
    const WorldPoint north = worldPoint({c.latitude + region.latitudeDelta / 2, c.longitude}, 0);
    const WorldPoint south = worldPoint({c.latitude - region.latitudeDelta / 2, c.longitude}, 0);
    return fitted(c, region.longitudeDelta / 360 * tileSize, south.y - north.y, viewport, 0);
}

ScreenPoint screenPoint(const MapCamera &camera, ViewportSize viewport, Coordinate coordinate) {
    const WorldPoint p = worldPoint(coordinate, camera.zoom);
    const WorldPoint c = worldPoint(camera.center, camera.zoom);
    const ScreenPoint offset = turned(p.x - c.x, p.y - c.y, camera.rotation);
    return {viewport.width / 2 + offset.x, viewport.height / 2 + offset.y};
}

Coordinate coordinateAtScreen(const MapCamera &camera, ViewportSize viewport, ScreenPoint point) {
    const ScreenPoint offset =
        turned(point.x - viewport.width / 2, point.y - viewport.height / 2, -camera.rotation);
    const WorldPoint c = worldPoint(camera.center, camera.zoom);
    return coordinateAt({c.x + offset.x, c.y + offset.y}, camera.zoom);
}

MapCamera panned(const MapCamera &camera, ViewportSize viewport, double dx, double dy) {
    MapCamera moved = camera;
    moved.center = coordinateAtScreen(camera, viewport, {viewport.width / 2 - dx, viewport.height / 2 - dy});
    return moved;
}

MapCamera zoomedAt(const MapCamera &camera, ViewportSize viewport, ScreenPoint anchor, double zoomChange) {
    const Coordinate held = coordinateAtScreen(camera, viewport, anchor);
    MapCamera zoomed = camera;
    zoomed.zoom = std::clamp(camera.zoom + zoomChange, minCameraZoom, maxCameraZoom);
    // Move the centre so that the held coordinate comes back under the anchor.
    const ScreenPoint now = screenPoint(zoomed, viewport, held);
    return panned(zoomed, viewport, anchor.x - now.x, anchor.y - now.y);
}

MapCamera rotatedByDrag(const MapCamera &camera, ViewportSize viewport, ScreenPoint from, ScreenPoint to) {
    const double cx = viewport.width / 2;
    const double cy = viewport.height / 2;
    const double swept = std::atan2(to.y - cy, to.x - cx) - std::atan2(from.y - cy, from.x - cx);
    MapCamera turnedCamera = camera;
    turnedCamera.rotation = std::remainder(camera.rotation + degrees(swept), 360.0);
    return turnedCamera;
}

MapCamera northUp(const MapCamera &camera) {
    MapCamera upright = camera;
    upright.rotation = 0;
    return upright;
}

} // namespace korvanta
