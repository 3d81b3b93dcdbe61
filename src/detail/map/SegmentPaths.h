#pragma once

#include "core/VisibleMapSegment.h"
#include "detail/map/WebMercator.h"

#include <QPolygonF>
#include <span>
#include <vector>

namespace korvanta {

// Each segment's positions projected once onto the world at zoom 0 (doubles keep well under a
// thousandth of a point of precision down to the closest zoom), so that a new zoom only scales them.
using ProjectedSegments = std::vector<std::vector<WorldPoint>>;

ProjectedSegments projectedSegments(std::span<const VisibleMapSegment> segments);

// The segments as polylines in points at `zoom`, relative to `center`'s world point, without the points
// that lie under `minStep` points from the last one kept (a segment's last point always stays).
std::vector<QPolygonF> screenPolylines(const ProjectedSegments &segments, double zoom, WorldPoint center,
                                       double minStep);

} // namespace korvanta
