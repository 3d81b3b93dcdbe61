#include "core/HorizontalDistanceSeries.h"

#include "core/HaversineDistance.h"
#include "core/UnitFactors.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace korvanta {

std::size_t exitIndex(const JumpTrack &track) {
    const auto samples = track.samples();
    if (samples.empty()) return 0;
    const auto freefall = std::ranges::find(track.phases(), JumpPhase::freefall, &JumpPhaseRange::phase);
    if (freefall == track.phases().end() || freefall->startIndex <= 0) return 0;
    return std::min(static_cast<std::size_t>(freefall->startIndex), samples.size() - 1);
}

HorizontalDistanceSeriesData horizontalDistanceSeries(const JumpTrack &track, bool useMetric) {
    ChartPointsBlock block(2 * track.samples().size());
    return horizontalDistanceSeries(track, useMetric, block);
}

HorizontalDistanceSeriesData horizontalDistanceSeries(const JumpTrack &track, bool useMetric,
                                                      ChartPointsBlock &block) {
    const auto samples = track.samples();
    const auto elapsed = track.elapsed();
    const std::size_t exit = exitIndex(track);
    const double factor = distanceFactor(useMetric);

    ChartPointsBuilder traveled = block.builder(samples.size());
    ChartPointsBuilder fromExit = block.builder(samples.size());
    const auto positions = track.preparedPositions();
    double total = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto id = static_cast<std::int64_t>(i);
        if (i <= exit) {
            traveled.push_back({id, elapsed[i], 0});
            fromExit.push_back({id, elapsed[i], 0});
            continue;
        }
        // A sample without a real position ("nan" in the file) must not void the rest of the track's sum.
        const double leg = haversineDistance(positions[i - 1], positions[i]);
        if (std::isfinite(leg)) total += leg;
        traveled.push_back({id, elapsed[i], total * factor});
        fromExit.push_back({id, elapsed[i], haversineDistance(positions[exit], positions[i]) * factor});
    }
    return {std::move(traveled).build(), std::move(fromExit).build()};
}

} // namespace korvanta
