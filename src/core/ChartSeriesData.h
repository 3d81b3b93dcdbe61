#pragma once

#include "core/ChartPoints.h"
#include "core/SeriesKinds.h"

namespace korvanta {

// One track's chart data: a list of points for every DataSeries, in display units, one point per sample.
using ChartSeriesMap = PerDataSeries<ChartPoints>;

// One track's horizontal distances, one point per sample, in display units.
struct HorizontalDistanceSeriesData {
    ChartPoints traveled; // ground distance covered since exit, summed sample to sample
    ChartPoints fromExit; // straight-line ground distance from the exit point
};

} // namespace korvanta
