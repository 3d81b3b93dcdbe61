#include "detail/PixelDecimation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace korvanta {
namespace {

// The indexes of a run's first, extreme and last points, each once, in their order.
void appendRun(std::span<const ChartPoint> points, const PlotMapping &mapping, std::size_t first,
               std::size_t last, std::size_t lowest, std::size_t highest, std::vector<PlotPoint> &out) {
    std::size_t kept[4] = {first, std::min(lowest, highest), std::max(lowest, highest), last};
    std::size_t previous = static_cast<std::size_t>(-1);
    for (std::size_t index : kept) {
        if (index == previous) continue;
        previous = index;
        out.push_back({mapping.xPosition(points[index].seconds), mapping.yPosition(points[index].value)});
    }
}

} // namespace

void decimateToPixels(std::span<const ChartPoint> points, const PlotMapping &mapping,
                      std::vector<PlotPoint> &out) {
    out.clear();
    if (points.empty()) return;
    auto columnOf = [&](std::size_t i) { return std::floor(mapping.xPosition(points[i].seconds)); };
    std::size_t first = 0;
    std::size_t lowest = 0;
    std::size_t highest = 0;
    double column = columnOf(0);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double next = columnOf(i);
        if (next != column) {
            appendRun(points, mapping, first, i - 1, lowest, highest, out);
            first = lowest = highest = i;
            column = next;
            continue;
        }
        if (points[i].value < points[lowest].value) lowest = i;
        if (points[i].value > points[highest].value) highest = i;
    }
    appendRun(points, mapping, first, points.size() - 1, lowest, highest, out);
}

} // namespace korvanta
