#pragma once

#include "core/JumpTrack.h"

#include <optional>
#include <vector>

namespace korvanta::testing {

inline FlySightDataPoint sampleAt(Coordinate coordinate, double altitudeMSL = 1000,
                                  double horizontalAccuracy = 5) {
    FlySightDataPoint sample;
    sample.coordinate = coordinate;
    sample.altitudeMSL = altitudeMSL;
    sample.horizontalAccuracy = horizontalAccuracy;
    return sample;
}

inline JumpTrack trackOf(std::vector<FlySightDataPoint> samples, std::vector<double> elapsed,
                         std::vector<JumpPhaseRange> phases = {},
                         std::optional<JumpStatistics> statistics = std::nullopt) {
    return JumpTrack(Uuid::random(), "Jumper", Color{255, 255, 0},
                     FlySightFile{Uuid::random(), "track", std::move(samples)}, std::move(phases),
                     std::move(statistics), std::move(elapsed));
}

// Samples 0.2 s apart from 0.
inline std::vector<double> everyFifthSecond(std::size_t count) {
    std::vector<double> elapsed;
    for (std::size_t i = 0; i < count; ++i) elapsed.push_back(static_cast<double>(i) * 0.2);
    return elapsed;
}

} // namespace korvanta::testing
