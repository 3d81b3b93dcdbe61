#include "detail/map/MapAnnotations.h"

#include "core/GreatCircle.h"

#include <algorithm>
#include <numbers>

namespace korvanta {

double jumpRunArrowRotation(const MapLine &line, double mapRotation) {
    const double bearing = initialBearing(line.start, line.end) * 180 / std::numbers::pi;
    return bearing - 90 + mapRotation;
}

namespace {

struct Box {
    double left, top, right, bottom;
};

// The part of the line from `from` to `to` inside the box, as fractions of the way (Liang–Barsky).
std::optional<std::pair<double, double>> clipped(ScreenPoint from, ScreenPoint to, const Box &box) {
    double enter = 0, leave = 1;
    const double dx = to.x - from.x, dy = to.y - from.y;
    for (const auto &[p, q] : {std::pair{-dx, from.x - box.left}, std::pair{dx, box.right - from.x},
                               std::pair{-dy, from.y - box.top}, std::pair{dy, box.bottom - from.y}}) {
        if (p == 0) {
            if (q < 0) return std::nullopt;
            continue;
        }
        const double t = q / p;
        if (p < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    if (enter > leave) return std::nullopt;
    return std::pair{enter, leave};
}

ScreenPoint along(ScreenPoint from, ScreenPoint to, double t) {
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

} // namespace

std::optional<ScreenRect> jumpRunLabelRect(ScreenPoint start, ScreenPoint end, double textWidth,
                                           double textHeight, ViewportSize viewport) {
    const double width = textWidth + 2 * 4;
    const double height = textHeight + 2 * 2;
    // Where the label's bottom centre may lie for the label to be whole inside the view.
    const Box anchors{width / 2, height, viewport.width - width / 2, viewport.height};
    const Box view{0, 0, viewport.width, viewport.height};
    std::optional<ScreenPoint> anchor;
    if (const auto inside = clipped(start, end, anchors)) {
        anchor = along(start, end, inside->first);
    } else if (const auto shown = clipped(start, end, view)) {
        const ScreenPoint p = along(start, end, shown->first);
        anchor = ScreenPoint{std::clamp(p.x, anchors.left, std::max(anchors.left, anchors.right)),
                             std::clamp(p.y, anchors.top, std::max(anchors.top, anchors.bottom))};
    }
    if (!anchor) return std::nullopt;
    return ScreenRect{anchor->x - width / 2, anchor->y - height, width, height};
}

bool needsDarkText(const Color &color) {
    // Relative luminance with the sRGB weights, on the channels as stored.
    const double luminance = (0.2126 * color.red + 0.7152 * color.green + 0.0722 * color.blue) / 255;
    return luminance > 0.6;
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
