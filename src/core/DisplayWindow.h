#pragma once

#include "core/ChartPoints.h"
#include "core/JumpTrack.h"
#include "track/PhaseDetection.h"

#include <cstddef>
#include <optional>
#include <span>

namespace korvanta {

// A closed range lo ... hi of seconds on the jump's common time axis, lo ≤ hi.
struct ClosedRange {
    double lo = 0;
    double hi = 1;

    constexpr bool contains(double seconds) const { return lo <= seconds && seconds <= hi; }

    friend constexpr bool operator==(const ClosedRange &, const ClosedRange &) = default;
};

// The whole jump: the primary track's first ... last elapsed second (the first track, hidden or not);
// 0 ... 1 without tracks or samples. When the primary's clock jumped back so that its last second lies
// before its first, the two are taken in order: the window still spans the recording, and stays valid.
ClosedRange fullTimeRange(std::span<const JumpTrack> tracks);

// The zoom range when zoomed, else the whole jump.
ClosedRange displayWindow(const std::optional<ClosedRange> &zoomRange, std::span<const JumpTrack> tracks);

// The elapsed seconds of a phase range's first and last sample; the end is limited to the last sample, so
// `end` may lie before `start` where the clock jumped back. None when the range names no sample.
struct PhaseTimes {
    double start = 0;
    double end = 0;
};
std::optional<PhaseTimes> phaseTimes(const JumpTrack &track, const JumpPhaseRange &range);

// The indexes first ..< last of the values that lie in the window, for ascending values: two searches by
// halving.
struct IndexRange {
    std::size_t first = 0;
    std::size_t last = 0;
};
IndexRange ascendingWindowIndexes(std::span<const double> ascendingValues, ClosedRange window);

// The points whose seconds lie in the window, in their order. Ascending seconds give a slice sharing the
// full list's storage; others a filtered copy.
ChartPoints limitedToWindow(const ChartPoints &points, ClosedRange window, bool isAscending);

} // namespace korvanta
