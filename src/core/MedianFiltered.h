#pragma once

#include "core/ChartPoint.h"

#include <span>
#include <vector>

namespace korvanta {

// Smooths the values over neighbouring points of the list (not over time): each point takes the median of
// the points up to window / 2 on either side, fewer at the ends, the upper middle value of an even count.
// A list shorter than the window, or a window below 2, comes back unchanged. Ids and seconds are kept.
std::vector<ChartPoint> medianFiltered(std::vector<ChartPoint> points, int window);
// The same, in place.
void medianFilter(std::span<ChartPoint> points, int window);

} // namespace korvanta
