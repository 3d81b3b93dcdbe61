#pragma once

#include "track/FlySightRecords.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace korvanta {

enum class JumpPhase { aircraft, freefall, deployment, canopy, ground };

inline constexpr std::array<JumpPhase, 5> allJumpPhases{
    JumpPhase::aircraft, JumpPhase::freefall, JumpPhase::deployment, JumpPhase::canopy, JumpPhase::ground};

// "Aircraft", "Freefall", ...: the identifier and the display text.
std::string_view rawText(JumpPhase phase);
std::optional<JumpPhase> jumpPhaseFromRawText(std::string_view text);

// One phase of one track: samples startIndex..endIndex inclusive, endIndex > startIndex.
// Neighbouring ranges share their boundary sample.
struct JumpPhaseRange {
    Uuid id;
    JumpPhase phase = JumpPhase::aircraft;
    std::ptrdiff_t startIndex = 0;
    std::ptrdiff_t endIndex = 0;
};

// Where the flight of one track changes, as sample indexes: start <= exit <= pitch <= canopyStart <=
// landing, and pitch <= deploymentStart. The deployment start is the first sample of slow, steady descent
// (the last sample when there is none); the canopy start, the slowest descent from the pitch to shortly
// after the deployment start.
struct PhaseBoundaries {
    std::ptrdiff_t start = 0; // the first sample with a usable vertical fix
    std::ptrdiff_t exit = 0;
    std::ptrdiff_t deploymentStart = 0;
    std::ptrdiff_t pitch = 0;
    std::ptrdiff_t canopyStart = 0;
    std::ptrdiff_t landing = 0;
};

// None for fewer than 11 samples.
std::optional<PhaseBoundaries> findPhaseBoundaries(std::span<const FlySightDataPoint> samples);

// At most one range per phase, in phase order, cut at the boundaries; empty for fewer than 11 samples.
std::vector<JumpPhaseRange> detectPhases(std::span<const FlySightDataPoint> samples);

// Median of each centred window of `windowWidth` values (shorter at the ends; the upper middle value of an
// even count). Lists that are empty, or a width below 2, come back unchanged.
std::vector<double> medianFilteredValues(std::span<const double> values, int windowWidth);

} // namespace korvanta
