#include "core/DerivedJumpData.h"

#include "core/CompanionDistanceSeries.h"
#include "core/HorizontalDistanceSeries.h"
#include "core/TrackChartData.h"

namespace korvanta {

DerivedJumpData deriveJumpData(std::span<const JumpTrack> tracks, bool useMetric, bool useAGL) {
    DerivedJumpData derived;
    derived.chartData.reserve(tracks.size());
    for (const JumpTrack &track : tracks) {
        derived.chartData.push_back(trackChartData(track, useMetric, useAGL));
        derived.horizontalDistanceData.insert_or_assign(track.id(),
                                                        horizontalDistanceSeries(track, useMetric));
    }
    for (std::size_t i = 1; i < tracks.size(); ++i) {
        derived.distanceData.push_back(companionDistanceSeries(tracks[0], tracks[i], useMetric));
    }
    return derived;
}

} // namespace korvanta
