#include "overview/TrendBars.h"

#include <algorithm>

namespace korvanta {

std::vector<double> trendBarHeights(const std::vector<int> &weeklyCounts) {
    const int busiest =
        weeklyCounts.empty() ? 0 : *std::max_element(weeklyCounts.begin(), weeklyCounts.end());
    const double scale = busiest > 1 ? busiest : 1;
    std::vector<double> heights;
    heights.reserve(weeklyCounts.size());
    for (int count : weeklyCounts)
        heights.push_back(std::max(count / scale * trendBarMaxHeight, trendBarMinHeight));
    return heights;
}

double trendStripLeft(double left, double width, double contentWidth, double stripWidth) {
    const double scrollRange = contentWidth - width;
    if (scrollRange <= 0) return 0;
    const double scrolled = std::clamp(left / scrollRange, 0.0, 1.0);
    return left - scrolled * std::max(stripWidth - width, 0.0);
}

} // namespace korvanta
