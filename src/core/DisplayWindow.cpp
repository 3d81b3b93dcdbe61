#include "core/DisplayWindow.h"

#include <algorithm>
#include <vector>

namespace korvanta {

ClosedRange fullTimeRange(std::span<const JumpTrack> tracks) {
    if (tracks.empty() || tracks.front().elapsed().empty()) return {0, 1};
    const auto elapsed = tracks.front().elapsed();
    const auto [lo, hi] = std::minmax(elapsed.front(), elapsed.back());
    return {lo, hi};
}

ClosedRange displayWindow(const std::optional<ClosedRange> &zoomRange, std::span<const JumpTrack> tracks) {
    return zoomRange ? *zoomRange : fullTimeRange(tracks);
}

std::optional<PhaseTimes> phaseTimes(const JumpTrack &track, const JumpPhaseRange &range) {
    const auto elapsed = track.elapsed();
    const auto count = static_cast<std::ptrdiff_t>(elapsed.size());
    if (range.startIndex < 0 || range.startIndex >= count) return std::nullopt;
    const std::ptrdiff_t endIndex = std::clamp(range.endIndex, range.startIndex, count - 1);
    return PhaseTimes{elapsed[static_cast<std::size_t>(range.startIndex)],
                      elapsed[static_cast<std::size_t>(endIndex)]};
}

IndexRange ascendingWindowIndexes(std::span<const double> ascendingValues, ClosedRange window) {
    const auto first = std::ranges::lower_bound(ascendingValues, window.lo);
    const auto last = std::ranges::upper_bound(first, ascendingValues.end(), window.hi);
    return {static_cast<std::size_t>(first - ascendingValues.begin()),
            static_cast<std::size_t>(last - ascendingValues.begin())};
}

ChartPoints limitedToWindow(const ChartPoints &points, ClosedRange window, bool isAscending) {
    const auto all = points.span();
    if (isAscending) {
        const auto first = std::ranges::lower_bound(all, window.lo, {}, &ChartPoint::seconds);
        const auto last = std::ranges::upper_bound(first, all.end(), window.hi, {}, &ChartPoint::seconds);
        return points.slice(static_cast<std::size_t>(first - all.begin()),
                            static_cast<std::size_t>(last - all.begin()));
    }
    std::vector<ChartPoint> inWindow;
    std::ranges::copy_if(all, std::back_inserter(inWindow),
                         [window](const ChartPoint &point) { return window.contains(point.seconds); });
    return ChartPoints(std::move(inWindow));
}

} // namespace korvanta
