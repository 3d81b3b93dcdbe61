#pragma once

#include "core/ChartSeriesData.h"
#include "model/Executor.h"

#include <span>
#include <vector>

namespace korvanta {

// What a load found off the main thread: whether its chart data equal the chart data the model held when
// the load was requested. It holds those, so that the model can tell whether it still holds them.
struct ChartDataComparison {
    std::vector<ChartSeriesMap> comparedWith;
    bool isEqual = false;
};

// Whether every point of `a` equals the one at its place in `b`, as `==` says; the series are compared in
// parallel on `executor`, since comparing long series is bound by memory.
bool equalChartData(std::span<const ChartSeriesMap> a, std::span<const ChartSeriesMap> b, Executor &executor);

// Whether `a` and `b` view the very same stored points, list by list: then any comparison with one of
// them gives the same answer as with the other, without looking at a point.
bool sharesChartPoints(std::span<const ChartSeriesMap> a, std::span<const ChartSeriesMap> b);

} // namespace korvanta
