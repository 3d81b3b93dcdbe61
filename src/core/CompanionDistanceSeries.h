#pragma once

#include "core/CompanionDistanceData.h"
#include "core/JumpTrack.h"

namespace korvanta {

// A fix whose horizontal accuracy is this many metres or worse takes no part in a separation.
inline constexpr double maximumSeparationAccuracy = 50.0;
// Points of the median that smooths each separation series.
inline constexpr int separationMedianWindow = 5;

// The companion's separation from the primary jumper at every primary sample, in metres or feet: each
// primary sample pairs with the companion sample nearest in time (however far), the pair counts only when
// both fixes are accurate enough, and each series is then median-smoothed. Horizontal is the ground
// distance, vertical the difference of the altitudes above mean sea level, total the straight line.
CompanionDistanceData companionDistanceSeries(const JumpTrack &primary, const JumpTrack &companion,
                                              bool useMetric);
// The same, written into `block`, which needs room for companionDistanceCapacity points.
CompanionDistanceData companionDistanceSeries(const JumpTrack &primary, const JumpTrack &companion,
                                              bool useMetric, ChartPointsBlock &block);
// Three points per primary sample; none when the companion has no samples to pair with.
std::size_t companionDistanceCapacity(const JumpTrack &primary, const JumpTrack &companion);

} // namespace korvanta
