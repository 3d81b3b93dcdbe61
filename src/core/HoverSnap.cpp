#include "core/HoverSnap.h"

#include "core/NearestSampleIndex.h"

namespace korvanta {

std::optional<double> snappedHoverTime(std::optional<double> pointerSeconds,
                                       std::span<const JumpTrack> tracks) {
    if (!pointerSeconds) return std::nullopt;
    if (tracks.empty() || tracks.front().elapsed().empty()) return pointerSeconds;
    const JumpTrack &primary = tracks.front();
    return primary.elapsed()[nearestSampleIndex(primary, *pointerSeconds)];
}

} // namespace korvanta
