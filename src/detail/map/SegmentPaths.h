#pragma once

#include "detail/map/WebMercator.h"
#include "track/FlySightRecords.h"

#include <QPolygonF>
#include <mutex>
#include <vector>

namespace korvanta {

// One segment's positions, projected onto the world at zoom 0 when a drawing first needs them, on the
// thread that draws (doubles keep well under a thousandth of a point of precision down to the closest
// zoom), so that a new zoom only scales them.
class SegmentPath {
public:
    explicit SegmentPath(std::vector<Coordinate> coordinates);
    SegmentPath(const SegmentPath &) = delete;
    SegmentPath &operator=(const SegmentPath &) = delete;

    // Safe on any thread: the first call projects, the others wait for it.
    const std::vector<WorldPoint> &points() const;
    std::size_t size() const { return size_; }

private:
    std::size_t size_;
    mutable std::once_flag isProjected_;
    mutable std::vector<Coordinate> coordinates_;
    mutable std::vector<WorldPoint> points_;
};

// The path as a polyline in points at `zoom`, relative to `center`'s world point, without the points that
// lie under `minStep` points from the last one kept (the last point always stays).
QPolygonF screenPolyline(const std::vector<WorldPoint> &points, double zoom, WorldPoint center,
                         double minStep);

} // namespace korvanta
