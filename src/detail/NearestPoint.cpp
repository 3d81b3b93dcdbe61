#include "detail/NearestPoint.h"

#include <cmath>
#include <cstddef>

namespace korvanta {

const ChartPoint *nearestPointWithinReach(std::span<const ChartPoint> points, double seconds) {
    if (points.empty()) return nullptr;
    // The first point at or after the time; the last one when every point lies before it.
    std::size_t lo = 0;
    std::size_t hi = points.size() - 1;
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (points[mid].seconds < seconds)
            lo = mid + 1;
        else
            hi = mid;
    }
    std::size_t nearest = lo;
    if (lo > 0 && std::abs(points[lo - 1].seconds - seconds) <= std::abs(points[lo].seconds - seconds))
        nearest = lo - 1;
    const ChartPoint &point = points[nearest];
    return std::abs(point.seconds - seconds) < hoverReachSeconds ? &point : nullptr;
}

} // namespace korvanta
