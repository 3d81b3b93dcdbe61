#include "core/JumpRunLine.h"

#include "core/GreatCircle.h"
#include "core/HaversineDistance.h"

#include <algorithm>
#include <numbers>

namespace korvanta {
namespace {

constexpr double halfLengthMetres = 2000;
constexpr std::ptrdiff_t headingSamples = 10;

} // namespace

std::optional<MapLine> jumpRunLine(std::span<const JumpTrack> tracks) {
    if (tracks.empty()) return std::nullopt;
    const JumpTrack &primary = tracks.front();
    const auto &phases = primary.phases();
    const auto aircraft = std::ranges::find_if(
        phases, [](const JumpPhaseRange &range) { return range.phase == JumpPhase::aircraft; });
    if (aircraft == phases.end()) return std::nullopt;
    const auto samples = primary.samples();
    const std::ptrdiff_t exit = aircraft->endIndex;
    const std::ptrdiff_t headingStart = std::max(exit - headingSamples, aircraft->startIndex);
    if (headingStart >= exit || headingStart < 0 || exit >= static_cast<std::ptrdiff_t>(samples.size())) {
        return std::nullopt;
    }
    const Coordinate exitPosition = samples[static_cast<std::size_t>(exit)].coordinate;
    const double bearing =
        initialBearing(samples[static_cast<std::size_t>(headingStart)].coordinate, exitPosition);
    // The angle 2000 m subtends on the sphere the ground distances use.
    const double angularDistance = 2 * halfLengthMetres / earthDiameter;
    return MapLine{destinationPoint(exitPosition, bearing + std::numbers::pi, angularDistance),
                   destinationPoint(exitPosition, bearing, angularDistance)};
}

} // namespace korvanta
