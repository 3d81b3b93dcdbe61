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

// The median of the values first ... last, by insertion into `sorted` (the windows are small).
double windowMedian(const std::vector<double> &values, std::size_t first, std::size_t last,
                    std::vector<double> &sorted) {
    std::size_t size = 0;
    for (std::size_t k = first; k <= last; ++k) {
        std::size_t slot = size++;
        for (; slot > 0 && numbersBeforeNaN(values[k], sorted[slot - 1]); --slot)
            sorted[slot] = sorted[slot - 1];
        sorted[slot] = values[k];
    }
    return sorted[size / 2];
}

// The median of five numbers by a fixed sorting network: no branches to mispredict on noisy values.
double medianOfFive(const double *v) {
    const auto order = [](double &a, double &b) {
        const double low = std::min(a, b);
        b = std::max(a, b);
        a = low;
    };
    double a = v[0], b = v[1], c = v[2], d = v[3], e = v[4];
    order(a, b);
    order(d, e);
    order(c, e);
    order(c, d);
    order(a, d);
    order(a, c);
    order(b, e);
    order(b, d);
    order(b, c);
    return c;
}

} // namespace

std::vector<ChartPoint> medianFiltered(std::vector<ChartPoint> points, int window) {
    medianFilter(points, window);
    return points;
}

void medianFilter(std::span<ChartPoint> points, int window) {
    if (window < 2 || points.size() < static_cast<std::size_t>(window)) return;
    const std::size_t half = static_cast<std::size_t>(window) / 2;
    const std::size_t count = points.size();

    std::vector<double> values(count);
    std::ranges::transform(points, values.begin(), &ChartPoint::value);
    // The network orders numbers only; with a NaN anywhere every window takes the general path.
    const bool useNetwork =
        window == 5 && std::ranges::none_of(values, [](double v) { return std::isnan(v); });
    std::vector<double> sorted(2 * half + 1);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t first = i >= half ? i - half : 0;
        const std::size_t last = std::min(i + half, count - 1);
        points[i].value = useNetwork && last - first == 4 ? medianOfFive(&values[first])
                                                          : windowMedian(values, first, last, sorted);
    }
}

} // namespace korvanta
