#include "core/MedianFiltered.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace korvanta {

namespace {

// A strict weak order even with NaN values (a sample may carry "nan"): NaN ranks above every number.
inline bool numbersBeforeNaN(double a, double b) {
    return a < b || (!std::isnan(a) && std::isnan(b));
}

} // namespace

std::vector<ChartPoint> medianFiltered(std::vector<ChartPoint> points, int window) {
    if (window < 2 || points.size() < static_cast<std::size_t>(window)) return points;
    const std::size_t half = static_cast<std::size_t>(window) / 2;
    const std::size_t count = points.size();

    std::vector<double> values(count);
    std::ranges::transform(points, values.begin(), &ChartPoint::value);
    // The windows are small: sorting each by insertion beats a general selection several times over.
    std::vector<double> sorted(2 * half + 1);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t first = i >= half ? i - half : 0;
        const std::size_t last = std::min(i + half, count - 1);
        std::size_t size = 0;
        for (std::size_t k = first; k <= last; ++k) {
            std::size_t slot = size++;
            for (; slot > 0 && numbersBeforeNaN(values[k], sorted[slot - 1]); --slot)
                sorted[slot] = sorted[slot - 1];
            sorted[slot] = values[k];
        }
        points[i].value = sorted[size / 2];
    }
    return points;
}

} // namespace korvanta
