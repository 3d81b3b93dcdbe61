#pragma once

#include "track/PhaseDetection.h"

#include <vector>

namespace korvanta {

// A line's width and dash pattern in points (on, off, …; empty: solid). Every map line has flat caps,
// miter joins, miter limit 10 and dash phase 0.
struct StrokeStyle {
    double width = 1;
    std::vector<double> dashes;

    friend bool operator==(const StrokeStyle &, const StrokeStyle &) = default;
};

inline constexpr double strokeMiterLimit = 10;

// A segment's line: the lead track's lines are wider, and each phase has its own width and dash.
StrokeStyle strokeStyle(JumpPhase phase, bool isPrimary);

// The dark casing under a line: 2 points wider, with the same dashes.
StrokeStyle casingStyle(const StrokeStyle &line);
// The casing's black is this opaque for a segment of the given opacity.
double casingOpacity(double segmentOpacity);

// The jump run's dashed yellow line.
StrokeStyle jumpRunStrokeStyle();

} // namespace korvanta
