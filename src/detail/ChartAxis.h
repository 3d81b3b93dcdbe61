#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korvanta {

// The text of a y-axis value: "10k" from 10000 on, "2.5k" from 1000, whole numbers from 1 (and for 0),
// one decimal below 1; a point as decimal separator in every locale. Zero of either sign reads "0".
std::string formatAxisValue(double value);

struct ValueRange {
    double lo = 0;
    double hi = 1;

    friend bool operator==(const ValueRange &, const ValueRange &) = default;
};

// A y axis: the domain the chart maps and the values of its grid lines.
struct ChartAxis {
    ValueRange domain;
    double step = 1;
    // The whole multiples of `step` inside the domain, so that the tick at zero is exactly 0.
    std::vector<double> ticks;

    friend bool operator==(const ChartAxis &, const ChartAxis &) = default;
};

// An axis over the lines' values for a plot `plotHeight` points high: 3 to 6 ticks, more on a taller plot,
// a step of 1, 2 or 5 times a power of ten, or 2.5 times one where every tick's label reads its value
// exactly, and the domain widened to whole fifths of the step. Values too close together for such a step
// get three ticks around them. Without values 0 ... 1; a single value gets room around it.
ChartAxis chartAxis(std::optional<ValueRange> valueExtent, double plotHeight);

} // namespace korvanta
