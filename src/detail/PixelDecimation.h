#pragma once

#include "core/ChartPoint.h"
#include "detail/PlotMapping.h"

#include <span>
#include <vector>

namespace korvanta {

struct PlotPoint {
    double x = 0;
    double y = 0;

    friend bool operator==(const PlotPoint &, const PlotPoint &) = default;
};

// A line's points in item coordinates, thinned to what the pixel grid can show: of every run of points in
// one pixel column it keeps the first, the lowest, the highest and the last value, in their order, so
// spikes stay visible and the drawn line looks as the full one. Written into `out`, which is cleared first.
void decimateToPixels(std::span<const ChartPoint> points, const PlotMapping &mapping,
                      std::vector<PlotPoint> &out);

} // namespace korvanta
