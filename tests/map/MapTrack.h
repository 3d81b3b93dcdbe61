#pragma once

#include "core/JumpTrack.h"

#include <string>
#include <vector>

namespace korvanta::testing {

// A track through the given positions, one second apart, with the given phases.
inline JumpTrack mapTrack(const std::vector<Coordinate> &positions, std::vector<JumpPhaseRange> phases,
                          std::string name = "Jumper", Color color = {255, 0, 0}) {
    std::vector<FlySightDataPoint> samples(positions.size());
    std::vector<double> elapsed;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        samples[i].coordinate = positions[i];
        elapsed.push_back(static_cast<double>(i));
    }
    return JumpTrack(Uuid::random(), std::move(name), color, FlySightFile{Uuid::random(), "t.csv", samples},
                     std::move(phases), {}, std::move(elapsed));
}

inline JumpPhaseRange phase(JumpPhase phase, std::ptrdiff_t start, std::ptrdiff_t end) {
    return {Uuid::random(), phase, start, end};
}

} // namespace korvanta::testing
