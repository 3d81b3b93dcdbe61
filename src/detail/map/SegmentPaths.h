#pragma once

#include "core/VisibleMapSegment.h"
#include "detail/map/WebMercator.h"

#include <QPainterPath>
#include <span>
#include <vector>

namespace korvanta {

// The segments' polylines in world points at one zoom, relative to `origin` (the first position's world
// point, so that large world numbers do not cost precision), with points under half a point from the last
// one kept dropped. Built once per change of the segments or of the zoom; a pan or a turn only moves them.
struct SegmentPaths {
    double zoom = 0;
    WorldPoint origin;
    std::vector<QPainterPath> paths; // one per segment, in order
};

SegmentPaths segmentPaths(std::span<const VisibleMapSegment> segments, double zoom);

} // namespace korvanta
