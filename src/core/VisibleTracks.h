#pragma once

#include "core/JumpTrack.h"
#include "track/Uuid.h"

#include <span>
#include <unordered_set>
#include <vector>

namespace korvanta {

// The ids of the tracks the user has hidden.
using TrackIdSet = std::unordered_set<Uuid>;

// The tracks not hidden, in their order; they point into `tracks`.
std::vector<const JumpTrack *> visibleTracks(std::span<const JumpTrack> tracks,
                                             const TrackIdSet &hiddenTrackIDs);

} // namespace korvanta
