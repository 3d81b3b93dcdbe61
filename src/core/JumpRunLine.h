#pragma once

#include "core/JumpTrack.h"
#include "track/FlySightRecords.h"

#include <optional>
#include <span>

namespace korvanta {

struct MapLine {
    Coordinate start;
    Coordinate end;

    friend constexpr bool operator==(const MapLine &, const MapLine &) = default;
};

// The jump run: a 4000 m line centred on the primary track's exit position (the last sample of its first
// aircraft phase), along the aircraft's heading over its last up to ten samples, starting 2000 m behind.
// The primary track counts whether hidden or not; none without tracks, without an aircraft phase on the
// primary track, or with a single sample to take a heading from.
std::optional<MapLine> jumpRunLine(std::span<const JumpTrack> tracks);

} // namespace korvanta
