#pragma once

#include "core/DisplayWindow.h"
#include "core/JumpTrack.h"
#include "track/FlySightRecords.h"

#include <optional>
#include <span>

namespace korvanta {

// A map area: its centre and its extent in degrees of latitude and longitude.
struct MapRegion {
    Coordinate center;
    double latitudeDelta = 0;
    double longitudeDelta = 0;

    friend constexpr bool operator==(const MapRegion &, const MapRegion &) = default;
};

// The region around every visible track's positions in the window, with a margin of 15 % on each side and
// at least 0.002° (about 220 m of latitude) across, so a short window does not zoom in further. Longitudes
// compare as plain numbers. None when no visible sample lies in the window.
std::optional<MapRegion> fittedMapRegion(ClosedRange window, std::span<const JumpTrack *const> visibleTracks);

} // namespace korvanta
