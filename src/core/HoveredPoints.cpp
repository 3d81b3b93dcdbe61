#include "core/HoveredPoints.h"

#include "core/NearestSampleIndex.h"

#include <cmath>

namespace korvanta {
namespace {

constexpr double hoverReachSeconds = 2.0;

std::optional<FlySightDataPoint> sampleAt(const JumpTrack &track, double seconds) {
    if (track.elapsed().empty()) return std::nullopt;
    const std::size_t i = nearestSampleIndex(track, seconds);
    if (!(std::abs(track.elapsed()[i] - seconds) < hoverReachSeconds)) return std::nullopt;
    return track.samples()[i];
}

} // namespace

std::vector<std::optional<FlySightDataPoint>> hoveredPoints(std::optional<double> hoveredSeconds,
                                                            std::span<const JumpTrack *const> visibleTracks) {
    std::vector<std::optional<FlySightDataPoint>> points(visibleTracks.size());
    if (!hoveredSeconds) return points;
    for (std::size_t k = 0; k < visibleTracks.size(); ++k)
        points[k] = sampleAt(*visibleTracks[k], *hoveredSeconds);
    return points;
}

} // namespace korvanta
