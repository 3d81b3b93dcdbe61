#include "detail/map/SegmentPaths.h"

#include <cmath>

namespace korvanta {

SegmentPath::SegmentPath(std::vector<Coordinate> coordinates)
    : size_(coordinates.size())
    , coordinates_(std::move(coordinates)) {}

const std::vector<WorldPoint> &SegmentPath::points() const {
    std::call_once(isProjected_, [this] {
        points_.reserve(coordinates_.size());
        for (Coordinate c : coordinates_) points_.push_back(worldPoint(c, 0));
        // Only the projection is read from now on.
        coordinates_ = {};
    });
    return points_;
}

QPolygonF screenPolyline(const std::vector<WorldPoint> &points, double zoom, WorldPoint center,
                         double minStep) {
    const double scale = std::exp2(zoom);
    const double minSquared = minStep * minStep;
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
    return polyline;
}

} // namespace korvanta
