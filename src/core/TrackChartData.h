#pragma once

#include "core/ChartSeriesData.h"
#include "core/JumpTrack.h"

namespace korvanta {

// Every DataSeries of one track in display units: one point per sample, in sample order, with the sample's
// index and elapsed seconds.
ChartSeriesMap trackChartData(const JumpTrack &track, bool useMetric, bool useAGL);
// The same, written into `block`, which needs room for six points per sample.
ChartSeriesMap trackChartData(const JumpTrack &track, bool useMetric, bool useAGL, ChartPointsBlock &block);

} // namespace korvanta
