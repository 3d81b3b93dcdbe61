#pragma once

#include "core/ChartSeriesData.h"
#include "core/JumpTrack.h"

#include <cstddef>

namespace korvanta {

// The sample where freefall starts, measured from: the start of the first freefall range, 0 without one,
// kept within the samples.
std::size_t exitIndex(const JumpTrack &track);

// One point per sample, in metres or feet: up to the exit both are 0 (the aircraft ride is not counted);
// after it `traveled` sums the ground distance sample to sample and `fromExit` is the straight line from
// the exit sample. No samples give two empty lists.
HorizontalDistanceSeriesData horizontalDistanceSeries(const JumpTrack &track, bool useMetric);
// The same, written into `block`, which needs room for two points per sample.
HorizontalDistanceSeriesData horizontalDistanceSeries(const JumpTrack &track, bool useMetric,
                                                      ChartPointsBlock &block);

} // namespace korvanta
