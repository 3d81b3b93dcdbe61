#pragma once

#include "core/JumpTrack.h"

#include <optional>
#include <span>

namespace korvanta {

// The hovered time to store for the time under the pointer (none when it left the charts): the nearest
// sample time of the primary track, hidden or not, a tie going to the later sample; the pointer's own time
// while no track with samples is loaded. Storing only sample times means small pointer moves within one
// sample's reach change nothing.
std::optional<double> snappedHoverTime(std::optional<double> pointerSeconds,
                                       std::span<const JumpTrack> tracks);

} // namespace korvanta
