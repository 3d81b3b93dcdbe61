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

inline constexpr std::array<JumpPhase, 5> allJumpPhases{JumpPhase::aircraft, JumpPhase::freefall,
                                                        JumpPhase::deployment, JumpPhase::canopy,
                                                        JumpPhase::ground};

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

// At most one range per phase, in phase order; empty for fewer than 11 samples.
std::vector<JumpPhaseRange> detectPhases(std::span<const FlySightDataPoint> samples);

// Median of each centred window of `windowWidth` values (shorter at the ends; the upper middle value of an
// even count). Lists that are empty, or a width below 2, come back unchanged.
std::vector<double> medianFilteredValues(std::span<const double> values, int windowWidth);

} // namespace korvanta
