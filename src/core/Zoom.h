#pragma once

#include "core/DisplayWindow.h"
#include "core/JumpTrack.h"
#include "core/VisibleTracks.h"
#include "core/ZoomMode.h"

#include <optional>
#include <span>
#include <vector>

namespace korvanta {

// The two zoom properties: the named zoom in force, and the window when zoomed (none for the whole jump).
struct ZoomState {
    std::optional<ZoomMode> activeZoomMode;
    std::optional<ClosedRange> zoomRange;

    friend bool operator==(const ZoomState &, const ZoomState &) = default;
};

// The span of the mode's phases over the visible tracks: from the earliest start to the latest end of any
// of those phases, so a companion who exits earlier or lands later widens it. None when no visible track
// has such a phase or the span has no length. The value `applyZoomMode` assigns to the zoom range.
std::optional<ClosedRange> zoomSpan(ZoomMode mode, std::span<const JumpTrack *const> visibleTracks);

// The space key: with neither a mode nor a range, zoom to freefall and canopy when the primary track (hidden
// or not) has a freefall phase; in any zoomed state, back to the whole jump. Returns the state to assign
// (the mode first, then the range), or none when nothing happens.
std::optional<ZoomState> toggleZoom(const ZoomState &current, std::span<const JumpTrack> tracks,
                                    const TrackIdSet &hiddenTrackIDs);

// "Show All": no mode, no range.
constexpr ZoomState resetZoom() {
    return {};
}

} // namespace korvanta
