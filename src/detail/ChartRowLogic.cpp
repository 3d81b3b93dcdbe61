#include "detail/ChartRowLogic.h"

#include "detail/NearestPoint.h"

#include <algorithm>
#include <cstdint>

namespace korvanta {
namespace {

// The from-exit line and its dot are drawn fainter than the traveled one.
constexpr double fromExitOpacity = 0.85;

bool isHoverShown(std::optional<double> hoveredSeconds, ClosedRange displayRange) {
    return hoveredSeconds && displayRange.contains(*hoveredSeconds);
}

void addDot(std::vector<HoverChartPoint> &dots, std::int64_t id, const ChartPoints &points, double seconds,
            Color color) {
    if (const ChartPoint *point = nearestPointWithinReach(points.span(), seconds))
        dots.push_back({id, point->seconds, point->value, color});
}

} // namespace

std::vector<ChartMarker> markersInRange(std::span<const ChartMarker> markers, ClosedRange displayRange) {
    std::vector<ChartMarker> inside;
    std::ranges::copy_if(markers, std::back_inserter(inside),
                         [&](const ChartMarker &marker) { return displayRange.contains(marker.seconds); });
    return inside;
}

std::vector<HoverChartPoint> seriesHoverPoints(std::span<const TrackChartData> trackData,
                                               std::optional<double> hoveredSeconds,
                                               ClosedRange displayRange) {
    std::vector<HoverChartPoint> dots;
    if (!isHoverShown(hoveredSeconds, displayRange)) return dots;
    for (std::size_t i = 0; i < trackData.size(); ++i)
        addDot(dots, static_cast<std::int64_t>(i), trackData[i].points, *hoveredSeconds, trackData[i].color);
    return dots;
}

std::vector<HoverChartPoint>
horizontalDistanceHoverPoints(std::span<const HorizontalDistanceTrackData> trackData,
                              std::optional<double> hoveredSeconds, ClosedRange displayRange) {
    std::vector<HoverChartPoint> dots;
    if (!isHoverShown(hoveredSeconds, displayRange)) return dots;
    for (std::size_t i = 0; i < trackData.size(); ++i) {
        const auto id = static_cast<std::int64_t>(2 * i);
        const HorizontalDistanceTrackData &track = trackData[i];
        addDot(dots, id, track.traveled, *hoveredSeconds, track.color);
        addDot(dots, id + 1, track.fromExit, *hoveredSeconds, withOpacity(track.color, fromExitOpacity));
    }
    return dots;
}

std::vector<HoverChartPoint> distanceHoverPoints(std::span<const DistanceTrackData> companionData,
                                                 std::optional<double> hoveredSeconds,
                                                 ClosedRange displayRange) {
    std::vector<HoverChartPoint> dots;
    if (!isHoverShown(hoveredSeconds, displayRange)) return dots;
    for (std::size_t i = 0; i < companionData.size(); ++i) {
        addDot(dots, static_cast<std::int64_t>(i), companionData[i].points, *hoveredSeconds,
               companionData[i].companionColor);
    }
    return dots;
}

std::optional<ClosedRange> dragBand(std::optional<double> dragStart, std::optional<double> dragEnd) {
    if (!dragStart || !dragEnd) return std::nullopt;
    return ClosedRange{std::min(*dragStart, *dragEnd), std::max(*dragStart, *dragEnd)};
}

} // namespace korvanta
