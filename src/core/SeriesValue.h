#pragma once

#include "core/JumpTrack.h"
#include "core/SeriesKinds.h"
#include "track/FlySightRecords.h"

namespace korvanta {

// Glide ratios above this are shown as this: a near-level glide would otherwise dwarf the chart.
inline constexpr double maximumGlideRatio = 10.0;
// Below this down speed (m/s) the glide ratio is 0: dividing by a near-zero descent means nothing.
inline constexpr double minimumGlideDownSpeed = 0.5;

// The display value of one sample for one series: elevation above `groundOffset` metres in metres or feet,
// speeds in km/h or mph (vertical positive while descending), glide ratio and dive angle unconverted.
double seriesValue(const FlySightDataPoint &sample, DataSeries series, double groundOffset, bool useMetric);
// All six at once, sharing the work.
PerDataSeries<double> seriesValues(const FlySightDataPoint &sample, double groundOffset, bool useMetric);

// The track's ground elevation when altitudes are shown above ground and the track has statistics; else 0.
double groundOffset(const JumpTrack &track, bool useAGL);

} // namespace korvanta
