#include "detail/map/SegmentPaths.h"

#include <cmath>

namespace korvanta {
namespace {

constexpr double minStep = 0.5;

} // namespace

SegmentPaths segmentPaths(std::span<const VisibleMapSegment> segments, double zoom) {
    SegmentPaths built{zoom, {}, {}};
    bool hasOrigin = false;
    for (const VisibleMapSegment &segment : segments) {
        QPainterPath path;
        WorldPoint last;
        for (std::size_t i = 0; i < segment.coordinates.size(); ++i) {
            const WorldPoint p = worldPoint(segment.coordinates[i], zoom);
            if (!hasOrigin) {
                built.origin = p;
                hasOrigin = true;
            }
            const bool isEnd = i + 1 == segment.coordinates.size();
            if (i > 0 && !isEnd && std::hypot(p.x - last.x, p.y - last.y) < minStep) continue;
            const QPointF point(p.x - built.origin.x, p.y - built.origin.y);
            if (i == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
            last = p;
        }
        built.paths.push_back(std::move(path));
    }
    return built;
}

} // namespace korvanta
