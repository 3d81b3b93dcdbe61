#include "core/MapRegion.h"

#include <algorithm>
#include <limits>

namespace korvanta {
namespace {

constexpr double marginFactor = 1.3;
constexpr double minimumDelta = 0.002;

struct Bounds {
    double minLatitude = std::numeric_limits<double>::infinity();
    double maxLatitude = -std::numeric_limits<double>::infinity();
    double minLongitude = std::numeric_limits<double>::infinity();
    double maxLongitude = -std::numeric_limits<double>::infinity();
    bool isEmpty = true;

    void include(Coordinate c) {
        minLatitude = std::min(minLatitude, c.latitude);
        maxLatitude = std::max(maxLatitude, c.latitude);
        minLongitude = std::min(minLongitude, c.longitude);
        maxLongitude = std::max(maxLongitude, c.longitude);
        isEmpty = false;
    }
};

void includeSamplesInWindow(Bounds &bounds, const JumpTrack &track, ClosedRange window) {
    const auto samples = track.samples();
    const auto elapsed = track.elapsed();
    if (track.isElapsedAscending()) {
        const IndexRange inWindow = ascendingWindowIndexes(elapsed, window);
        for (std::size_t j = inWindow.first; j < inWindow.last; ++j) bounds.include(samples[j].coordinate);
        return;
    }
    for (std::size_t j = 0; j < elapsed.size(); ++j) {
        if (window.contains(elapsed[j])) bounds.include(samples[j].coordinate);
    }
}

double paddedDelta(double min, double max) {
    const double delta = (max - min) * marginFactor;
    return delta <= minimumDelta ? minimumDelta : delta;
}

} // namespace

std::optional<MapRegion> fittedMapRegion(ClosedRange window,
                                         std::span<const JumpTrack *const> visibleTracks) {
    Bounds bounds;
    for (const JumpTrack *track : visibleTracks) includeSamplesInWindow(bounds, *track, window);
    if (bounds.isEmpty) return std::nullopt;
    return MapRegion{
        {(bounds.minLatitude + bounds.maxLatitude) / 2, (bounds.minLongitude + bounds.maxLongitude) / 2},
        paddedDelta(bounds.minLatitude, bounds.maxLatitude),
        paddedDelta(bounds.minLongitude, bounds.maxLongitude)};
}

} // namespace korvanta
