#include "detail/map/SegmentPaths.h"

#include <cmath>

namespace korvanta {

ProjectedSegments projectedSegments(std::span<const VisibleMapSegment> segments) {
    ProjectedSegments projected;
    projected.reserve(segments.size());
    for (const VisibleMapSegment &segment : segments) {
        std::vector<WorldPoint> points;
        points.reserve(segment.coordinates.size());
        for (Coordinate c : segment.coordinates) points.push_back(worldPoint(c, 0));
        projected.push_back(std::move(points));
    }
    return projected;
}

std::vector<QPolygonF> screenPolylines(const ProjectedSegments &segments, double zoom, WorldPoint center,
                                       double minStep) {
    const double scale = std::exp2(zoom);
    const double minSquared = minStep * minStep;
    std::vector<QPolygonF> polylines;
    polylines.reserve(segments.size());
    for (const std::vector<WorldPoint> &points : segments) {
        QPolygonF polyline;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const QPointF p((points[i].x - center.x) * scale, (points[i].y - center.y) * scale);
            const bool isEnd = i + 1 == points.size();
            if (!polyline.isEmpty() && !isEnd) {
                const QPointF d = p - polyline.back();
                if (d.x() * d.x() + d.y() * d.y() < minSquared) continue;
            }
            polyline.append(p);
        }
        polylines.push_back(std::move(polyline));
    }
    return polylines;
}

} // namespace korvanta
