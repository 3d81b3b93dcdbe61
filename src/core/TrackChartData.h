#pragma once

#include "core/ChartSeriesData.h"
#include "core/JumpTrack.h"

namespace korvanta {

// Every DataSeries of one track in display units: one point per sample, in sample order, with the sample's
// index and elapsed seconds.
ChartSeriesMap trackChartData(const JumpTrack &track, bool useMetric, bool useAGL);

} // namespace korvanta
