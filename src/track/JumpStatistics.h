#pragma once

#include "track/FlySightRecords.h"
#include "track/PhaseDetection.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace korvanta {

// The figures of one track. Altitudes are metres above mean sea level, speeds m/s, durations seconds.
// The freefall figures span freefall and deployment together, from exit to the start of canopy flight.
struct JumpStatistics {
    double exitAltitude = 0;
    double pitchAltitude = 0;
    double deploymentAltitude = 0;
    double landingAltitude = 0;
    double maxFreefallSpeed = 0;
    double avgFreefallSpeed = 0;
    double maxHorizontalSpeed = 0;
    double deploymentSpeed = 0;
    double freefallDuration = 0;
    double canopyDuration = 0;
    double totalDuration = 0;
    double maxGlideRatio = 0;
    double groundElevation = 0;
    std::optional<std::ptrdiff_t> pitchIndex;
};

// None for a track without samples.
std::optional<JumpStatistics> computeStatistics(std::span<const FlySightDataPoint> samples,
                                                std::span<const JumpPhaseRange> phases);

// Seconds since the first sample, one per sample, in sample order (negative for an earlier sample).
std::vector<double> elapsedTimes(std::span<const FlySightDataPoint> samples);

} // namespace korvanta
