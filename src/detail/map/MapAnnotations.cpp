#include "detail/map/MapAnnotations.h"

#include "core/GreatCircle.h"

#include <algorithm>
#include <numbers>

namespace korvanta {

double jumpRunArrowRotation(const MapLine &line, double mapRotation) {
    const double bearing = initialBearing(line.start, line.end) * 180 / std::numbers::pi;
    return bearing - 90 + mapRotation;
}

ScreenRect jumpRunLabelRect(ScreenPoint start, double textWidth, double textHeight) {
    const double width = textWidth + 2 * 4;
    const double height = textHeight + 2 * 2;
    return {start.x - width / 2, start.y - height, width, height};
}

std::vector<HoveredAnnotation> hoveredAnnotations(std::span<const std::optional<FlySightDataPoint>> points,
                                                  std::span<const JumpTrack *const> visibleTracks) {
    std::vector<HoveredAnnotation> annotations;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!points[i]) continue;
        const JumpTrack *track = i < visibleTracks.size() ? visibleTracks[i] : nullptr;
        HoveredAnnotation annotation{i, points[i]->coordinate, {255, 255, 255, 255}, {}};
        if (track) annotation.color = track->jumperColor();
        if (i == 0)
            annotation.name = "Me";
        else if (track)
            annotation.name = track->jumperName();
        annotations.push_back(std::move(annotation));
    }
    return annotations;
}

std::optional<Coordinate> exitMarkerCoordinate(const JumpTrack &track) {
    const auto &phases = track.phases();
    const auto freefall = std::ranges::find_if(
        phases, [](const JumpPhaseRange &range) { return range.phase == JumpPhase::freefall; });
    if (freefall == phases.end()) return std::nullopt;
    const auto samples = track.samples();
    if (freefall->startIndex < 0 || freefall->startIndex >= static_cast<std::ptrdiff_t>(samples.size()))
        return std::nullopt;
    return samples[static_cast<std::size_t>(freefall->startIndex)].coordinate;
}

std::optional<Coordinate> landingMarkerCoordinate(const JumpTrack &track) {
    const auto samples = track.samples();
    if (samples.empty()) return std::nullopt;
    return samples.back().coordinate;
}

} // namespace korvanta
