#include "core/VisibleTracks.h"

namespace korvanta {

std::vector<const JumpTrack *> visibleTracks(std::span<const JumpTrack> tracks,
                                             const TrackIdSet &hiddenTrackIDs) {
    std::vector<const JumpTrack *> visible;
    for (const JumpTrack &track : tracks) {
        if (!hiddenTrackIDs.contains(track.id())) visible.push_back(&track);
    }
    return visible;
}

} // namespace korvanta
