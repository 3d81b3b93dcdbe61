#pragma once

#include "core/ChartSeriesData.h"
#include "core/CompanionDistanceData.h"
#include "core/JumpTrack.h"
#include "track/Uuid.h"

#include <span>
#include <unordered_map>
#include <vector>

namespace korvanta {

// What the derived data depend on besides the tracks: the unit system and the altitude reference.
struct DerivationFlags {
    bool useMetric;
    bool useAGL;

    friend bool operator==(const DerivationFlags &, const DerivationFlags &) = default;
};

// Everything derived from the loaded tracks for the whole jump, whatever the zoom or the hidden tracks.
struct DerivedJumpData {
    std::vector<ChartSeriesMap> chartData; // one per track, in track order
    std::unordered_map<Uuid, HorizontalDistanceSeriesData> horizontalDistanceData; // by track id
    std::vector<CompanionDistanceData> distanceData; // one per companion (every track after the first)
};

// The first track is the primary jumper's; every later one is a companion.
DerivedJumpData deriveJumpData(std::span<const JumpTrack> tracks, DerivationFlags flags);

} // namespace korvanta
