#pragma once

#include "core/DisplayWindow.h"
#include "detail/ChartRecords.h"

#include <optional>
#include <span>
#include <vector>

namespace korvanta {

// What one row computes from the values the stack hands it.

// The markers inside the display window, bounds included, in their order.
std::vector<ChartMarker> markersInRange(std::span<const ChartMarker> markers, ClosedRange displayRange);

// The hover dots: none while nothing is hovered or the hovered time lies outside the window (bounds
// inside); else one per entry whose nearest point lies within reach, its id the entry's position, so an
// entry without a dot leaves a gap. The horizontal-distance row has two per entry: 2i traveled, 2i + 1
// from exit (its colour at 0.85).
std::vector<HoverChartPoint> seriesHoverPoints(std::span<const TrackChartData> trackData,
                                               std::optional<double> hoveredSeconds,
                                               ClosedRange displayRange);
std::vector<HoverChartPoint>
horizontalDistanceHoverPoints(std::span<const HorizontalDistanceTrackData> trackData,
                              std::optional<double> hoveredSeconds, ClosedRange displayRange);
std::vector<HoverChartPoint> distanceHoverPoints(std::span<const DistanceTrackData> companionData,
                                                 std::optional<double> hoveredSeconds,
                                                 ClosedRange displayRange);

// The band of a drag in progress, from the earlier to the later time; none without a drag.
std::optional<ClosedRange> dragBand(std::optional<double> dragStart, std::optional<double> dragEnd);

} // namespace korvanta
