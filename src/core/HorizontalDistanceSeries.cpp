#include "core/HorizontalDistanceSeries.h"

#include "core/HaversineDistance.h"
#include "core/UnitFactors.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace korvanta {

std::size_t exitIndex(const JumpTrack &track) {
    const auto samples = track.samples();
    if (samples.empty()) return 0;
    const auto freefall = std::ranges::find(track.phases(), JumpPhase::freefall, &JumpPhaseRange::phase);
    if (freefall == track.phases().end() || freefall->startIndex <= 0) return 0;
    return std::min(static_cast<std::size_t>(freefall->startIndex), samples.size() - 1);
}

HorizontalDistanceSeriesData horizontalDistanceSeries(const JumpTrack &track, bool useMetric) {
    const auto samples = track.samples();
    const auto elapsed = track.elapsed();
    const std::size_t exit = exitIndex(track);
    const double factor = distanceFactor(useMetric);

    std::vector<ChartPoint> traveled(samples.size());
    std::vector<ChartPoint> fromExit(samples.size());
    const auto positions = track.preparedPositions();
    double total = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto id = static_cast<std::int64_t>(i);
        if (i <= exit) {
            traveled[i] = {id, elapsed[i], 0};
            fromExit[i] = {id, elapsed[i], 0};
            continue;
        }
        // A sample without a real position ("nan" in the file) must not void the rest of the track's sum.
        const double leg = haversineDistance(positions[i - 1], positions[i]);
        if (std::isfinite(leg)) total += leg;
        traveled[i] = {id, elapsed[i], total * factor};
        fromExit[i] = {id, elapsed[i], haversineDistance(positions[exit], positions[i]) * factor};
    }
    return {ChartPoints(std::move(traveled)), ChartPoints(std::move(fromExit))};
}

} // namespace korvanta
