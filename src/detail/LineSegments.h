#pragma once

#include "detail/PixelDecimation.h"

#include <span>
#include <vector>

namespace korvanta {

struct PlotSegment {
    PlotPoint from;
    PlotPoint to;

    friend bool operator==(const PlotSegment &, const PlotSegment &) = default;
};

// A polyline as separate segments, which the software renderer strokes far faster than one joined path.
// With a dash pattern (lengths on, off, ... in points) only the pieces that are on are kept, the pattern
// running on from one segment into the next, from phase 0 at the first point.
void appendLineSegments(std::span<const PlotPoint> points, std::span<const double> dash,
                        std::vector<PlotSegment> &out);

// A solid polyline as few segments: the points that share one pixel column become one vertical segment
// over their span, joined to the next column's first point. A span no taller than `coveredSpan` gets no
// segment of its own: the stroke of the joining segments, half its width to either side, covers it. Each
// pixel column looks as the full line does, with far fewer segments than a line thinned to the grid has.
void appendColumnSegments(std::span<const PlotPoint> points, double coveredSpan,
                          std::vector<PlotSegment> &out);

} // namespace korvanta
