#pragma once

#include "core/Color.h"
#include "track/FlySightRecords.h"
#include "track/PhaseDetection.h"
#include "track/Uuid.h"

#include <cstddef>
#include <string>
#include <vector>

namespace korvanta {

// One drawable piece of a flight path: one phase range of one visible track. Identified by `id`, no equality.
struct VisibleMapSegment {
    std::string id; // mapSegmentId of the track and range
    JumpPhase phase = JumpPhase::aircraft;
    bool isPrimary = false; // belongs to the first visible track
    Color color;
    double opacity = 1.0;                // 0.2 ... 1.0
    std::vector<Coordinate> coordinates; // samples startIndex ... endIndex, both included
};

// "<track id, upper-case 8-4-4-4-12>-<phase raw text>-<startIndex>-<endIndex>", e.g.
// "00000000-0000-0000-0000-00000000002A-Canopy-412-903". The track id is new on every load, so a reloaded
// jump never keeps the identifiers of the previous load.
std::string mapSegmentId(const Uuid &trackId, JumpPhase phase, std::ptrdiff_t startIndex,
                         std::ptrdiff_t endIndex);

} // namespace korvanta
