#include "core/DerivedJumpData.h"

#include "core/CompanionDistanceSeries.h"
#include "core/HorizontalDistanceSeries.h"
#include "core/TrackChartData.h"

namespace korvanta {

DerivedJumpData deriveJumpData(std::span<const JumpTrack> tracks, DerivationFlags flags) {
    // All points in one block: they are made and replaced together, and one block costs far fewer page
    // faults than some forty lists of their own.
    std::size_t capacity = 0;
    for (const JumpTrack &track : tracks) capacity += (allDataSeries.size() + 2) * track.samples().size();
    for (std::size_t i = 1; i < tracks.size(); ++i)
        capacity += companionDistanceCapacity(tracks[0], tracks[i]);
    ChartPointsBlock block(capacity);

    DerivedJumpData derived;
    derived.chartData.reserve(tracks.size());
    for (const JumpTrack &track : tracks) {
        derived.chartData.push_back(trackChartData(track, flags.useMetric, flags.useAGL, block));
        derived.horizontalDistanceData.insert_or_assign(
            track.id(), horizontalDistanceSeries(track, flags.useMetric, block));
    }
    for (std::size_t i = 1; i < tracks.size(); ++i) {
        derived.distanceData.push_back(companionDistanceSeries(tracks[0], tracks[i], flags.useMetric, block));
    }
    return derived;
}

} // namespace korvanta
