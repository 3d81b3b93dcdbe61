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

} // namespace korvanta
