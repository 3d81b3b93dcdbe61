#pragma once

#include "core/CompanionDistanceData.h"
#include "core/DerivedJumpData.h"
#include "core/DisplayWindow.h"
#include "core/JumpTrack.h"
#include "core/MapRegion.h"
#include "core/VisibleMapSegment.h"
#include "core/VisibleTrackData.h"
#include "core/VisibleTracks.h"
#include "core/Zoom.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace korvanta {

// What the detail page draws: the derived data cut to the display window and the visible tracks.
struct VisibleData {
    std::vector<VisibleTrackData> visibleChartTracks;                                // in track order
    std::vector<VisibleHorizontalDistanceTrackData> visibleHorizontalDistanceTracks; // in track order
    std::vector<CompanionDistanceData> visibleDistanceDataCache; // empty while the primary track is hidden
    std::vector<VisibleMapSegment> visibleMapSegments;
    std::optional<MapRegion> visibleMapRegionCache; // only when zoomed
};

// Rebuilds every cache from the full-length data. Lists whose times ascend are cut as slices sharing the
// full series; the others are filtered copies.
VisibleData updateVisibleData(std::span<const JumpTrack> tracks, const TrackIdSet &hiddenTrackIDs,
                              const ZoomState &zoom, const DerivedJumpData &derived);

// Track `trackIndex`'s chart series in the window; none when there is no such track or it is hidden.
// `isPrimary` marks track 0, the primary jumper, whether or not it is the first visible one.
std::optional<VisibleTrackData> makeVisibleTrackData(ClosedRange window, std::size_t trackIndex,
                                                     const ChartSeriesMap &series,
                                                     std::span<const JumpTrack> tracks,
                                                     const TrackIdSet &hiddenTrackIDs);

// The separation limited to the window; `isAscending` tells whether its times ascend (they are the
// primary track's).
CompanionDistanceData filtered(const CompanionDistanceData &distances, ClosedRange window, bool isAscending);

} // namespace korvanta
