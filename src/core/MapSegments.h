#pragma once

#include "core/DisplayWindow.h"
#include "core/JumpTrack.h"
#include "core/VisibleMapSegment.h"
#include "core/Zoom.h"
#include "track/PhaseDetection.h"

#include <cstddef>
#include <vector>

namespace korvanta {

// The highest opacity a segment of each phase may have: freefall stands out, the ride up and the ground
// stay faint.
double phaseOpacityCap(JumpPhase phase);

// 1.0 where the phase is in focus, else 0.2. Under a named zoom the mode's phases are in focus (even when
// the mode found nothing to zoom to); without zoom every phase; under a free zoom a phase at least a quarter
// of whose duration lies in the window, and a phase without duration.
double segmentOpacity(const JumpTrack &track, const JumpPhaseRange &range, ClosedRange window,
                      const ZoomState &zoom);

// One segment per phase range of the track that covers two samples or more, in phase order, with all the
// range's positions; `visiblePosition` 0 marks the first visible track's segments as primary.
std::vector<VisibleMapSegment> mapSegments(ClosedRange window, std::size_t visiblePosition,
                                           const JumpTrack &track, const ZoomState &zoom);

} // namespace korvanta
