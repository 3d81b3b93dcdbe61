#pragma once

#include "core/JumpTrack.h"
#include "track/FlySightRecords.h"

#include <optional>
#include <span>
#include <vector>

namespace korvanta {

// Each visible track's sample at the hovered time, in their order: the nearest sample (a tie going to the
// later one) when it lies less than 2.0 s away, else none, so a companion not yet or no longer recording
// shows no position. All none while nothing is hovered.
std::vector<std::optional<FlySightDataPoint>> hoveredPoints(std::optional<double> hoveredSeconds,
                                                            std::span<const JumpTrack *const> visibleTracks);

} // namespace korvanta
