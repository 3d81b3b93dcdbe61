#include "core/Zoom.h"

#include <algorithm>
#include <limits>

namespace korvanta {

std::optional<ClosedRange> zoomSpan(ZoomMode mode, std::span<const JumpTrack *const> visibleTracks) {
    double lo = std::numeric_limits<double>::max();
    double hi = -std::numeric_limits<double>::max();
    for (const JumpTrack *track : visibleTracks) {
        for (const JumpPhaseRange &range : track->phases()) {
            if (!zoomCovers(mode, range.phase)) continue;
            if (const auto times = phaseTimes(*track, range)) {
                lo = std::min(lo, times->start);
                hi = std::max(hi, times->end);
            }
        }
    }
    if (!(lo < hi)) return std::nullopt;
    return ClosedRange{lo, hi};
}

std::optional<ZoomState> toggleZoom(const ZoomState &current, std::span<const JumpTrack> tracks,
                                    const TrackIdSet &hiddenTrackIDs) {
    if (current.activeZoomMode || current.zoomRange) return resetZoom();
    if (tracks.empty()) return std::nullopt;
    const auto &primaryPhases = tracks.front().phases();
    const bool hasFreefall = std::ranges::any_of(
        primaryPhases, [](const JumpPhaseRange &range) { return range.phase == JumpPhase::freefall; });
    if (!hasFreefall) return std::nullopt;
    constexpr ZoomMode mode = ZoomMode::freefallAndCanopy;
    return ZoomState{mode, zoomSpan(mode, visibleTracks(tracks, hiddenTrackIDs))};
}

} // namespace korvanta
