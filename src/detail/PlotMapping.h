#pragma once

#include "core/DisplayWindow.h"
#include "detail/ChartAxis.h"

namespace korvanta {

struct PlotRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    friend bool operator==(const PlotRect &, const PlotRect &) = default;
};

// Between a chart's values and its item's coordinates: the plot area and the x and y domains. The drawing,
// the hover and the drag all use it, so the pointer, the line and the band meet exactly.
struct PlotMapping {
    PlotRect plot;
    ClosedRange xDomain;
    ValueRange yDomain;

    // Item coordinates; a domain without width maps to the plot's left or bottom edge.
    double xPosition(double seconds) const {
        const double span = xDomain.hi - xDomain.lo;
        return plot.x + (span > 0 ? (seconds - xDomain.lo) / span * plot.width : 0);
    }
    double yPosition(double value) const {
        const double span = yDomain.hi - yDomain.lo;
        return plot.y + plot.height - (span > 0 ? (value - yDomain.lo) / span * plot.height : 0);
    }
    // The time under an item x coordinate.
    double secondsAt(double x) const {
        return xDomain.lo + (plot.width > 0 ? (x - plot.x) / plot.width * (xDomain.hi - xDomain.lo) : 0);
    }

    friend bool operator==(const PlotMapping &, const PlotMapping &) = default;
};

} // namespace korvanta
