#include "core/MapSegments.h"

#include <algorithm>

namespace korvanta {
namespace {

constexpr double inFocus = 1.0;
constexpr double outOfFocus = 0.2;
// Share of a phase's duration that must lie in a free zoom window for the phase to stand out.
constexpr double focusShare = 0.25;

} // namespace

double phaseOpacityCap(JumpPhase phase) {
    switch (phase) {
    case JumpPhase::aircraft:
        return 0.4;
    case JumpPhase::freefall:
        return 1.0;
    case JumpPhase::deployment:
        return 0.9;
    case JumpPhase::canopy:
        return 0.7;
    case JumpPhase::ground:
        break;
    }
    return 0.3;
}

double segmentOpacity(const JumpTrack &track, const JumpPhaseRange &range, ClosedRange window,
                      const ZoomState &zoom) {
    if (zoom.activeZoomMode) return zoomCovers(*zoom.activeZoomMode, range.phase) ? inFocus : outOfFocus;
    if (!zoom.zoomRange) return inFocus;
    const auto times = phaseTimes(track, range);
    if (!times) return inFocus;
    const double duration = times->end - times->start;
    if (!(duration > 0)) return inFocus;
    const double overlap = std::max(std::min(window.hi, times->end) - std::max(window.lo, times->start), 0.0);
    return overlap / duration >= focusShare ? inFocus : outOfFocus;
}

std::vector<VisibleMapSegment> mapSegments(ClosedRange window, std::size_t visiblePosition,
                                           const JumpTrack &track, const ZoomState &zoom) {
    const auto samples = track.samples();
    const auto lastIndex = static_cast<std::ptrdiff_t>(samples.size()) - 1;
    std::vector<VisibleMapSegment> segments;
    for (const JumpPhaseRange &range : track.phases()) {
        const std::ptrdiff_t first = std::max<std::ptrdiff_t>(range.startIndex, 0);
        const std::ptrdiff_t last = std::min(range.endIndex, lastIndex);
        if (last - first + 1 < 2) continue;
        VisibleMapSegment segment;
        segment.id = mapSegmentId(track.id(), range.phase, range.startIndex, range.endIndex);
        segment.phase = range.phase;
        segment.isPrimary = visiblePosition == 0;
        segment.color = track.jumperColor();
        segment.opacity = std::min(phaseOpacityCap(range.phase), segmentOpacity(track, range, window, zoom));
        segment.coordinates.reserve(static_cast<std::size_t>(last - first + 1));
        for (std::ptrdiff_t i = first; i <= last; ++i) {
            segment.coordinates.push_back(samples[static_cast<std::size_t>(i)].coordinate);
        }
        segments.push_back(std::move(segment));
    }
    return segments;
}

} // namespace korvanta
