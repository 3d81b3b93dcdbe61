#pragma once

#include "core/JumpRunLine.h"
#include "core/MapRegion.h"
#include "core/VisibleMapSegment.h"
#include "track/FlySightRecords.h"

#include <optional>
#include <span>

namespace korvanta {

struct ViewportSize {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(const ViewportSize &, const ViewportSize &) = default;
};

// A point in the map view, in points from its top-left corner.
struct ScreenPoint {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(const ScreenPoint &, const ScreenPoint &) = default;
};

// What the map shows: the coordinate at the view's centre, the zoom (the world is 256 × 2^zoom points
// wide) and how far the map is turned clockwise on screen, in degrees (0: north up).
struct MapCamera {
    Coordinate center;
    double zoom = 0;
    double rotation = 0;

    friend constexpr bool operator==(const MapCamera &, const MapCamera &) = default;
};

inline constexpr double minCameraZoom = 0;
inline constexpr double maxCameraZoom = 21;

struct CoordinateBounds {
    double minLatitude = 0;
    double maxLatitude = 0;
    double minLongitude = 0;
    double maxLongitude = 0;

    friend constexpr bool operator==(const CoordinateBounds &, const CoordinateBounds &) = default;
};

// Everything the map draws on the ground: the segments and the jump-run line. None when there is nothing.
std::optional<CoordinateBounds> contentBounds(std::span<const VisibleMapSegment> segments,
                                              const std::optional<MapLine> &jumpRunLine);

// North up, centred on the bounds, at the largest zoom that shows them whole inside the viewport less
// `padding` points on every side.
MapCamera fittedCamera(const CoordinateBounds &bounds, ViewportSize viewport, double padding);

// North up, centred on the region's centre, showing its whole span.
MapCamera regionCamera(const MapRegion &region, ViewportSize viewport);

ScreenPoint screenPoint(const MapCamera &camera, ViewportSize viewport, Coordinate coordinate);
Coordinate coordinateAtScreen(const MapCamera &camera, ViewportSize viewport, ScreenPoint point);

// The map follows a drag by (dx, dy) points.
MapCamera panned(const MapCamera &camera, ViewportSize viewport, double dx, double dy);
// Zooms by `zoomChange` levels, keeping the coordinate under `anchor` where it is; the zoom stays within
// minCameraZoom … maxCameraZoom.
MapCamera zoomedAt(const MapCamera &camera, ViewportSize viewport, ScreenPoint anchor, double zoomChange);
// Turns the map by the angle the pointer swept about the view's centre from `from` to `to`.
MapCamera rotatedByDrag(const MapCamera &camera, ViewportSize viewport, ScreenPoint from, ScreenPoint to);
MapCamera northUp(const MapCamera &camera);

// Zoom levels per wheel step of 120 eighths of a degree (one notch of most mice).
inline constexpr double zoomPerWheelNotch = 0.5;
// A double click zooms in this many levels at the pointer.
inline constexpr double zoomPerDoubleClick = 1;

} // namespace korvanta
