#pragma once

#include "core/ChartPoint.h"

#include <span>

namespace korvanta {

// How near in time a point must lie to the hovered time to be read out or marked: strictly less.
inline constexpr double hoverReachSeconds = 2.0;

// The point of an ascending list nearest in time to `seconds`, a tie going to the earlier point; null for
// an empty list or when that point lies `hoverReachSeconds` or more away.
const ChartPoint *nearestPointWithinReach(std::span<const ChartPoint> points, double seconds);

} // namespace korvanta
