#include "core/NearestSampleIndex.h"

#include "core/JumpTrack.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace korvanta {

namespace {

std::size_t halvingSearch(std::span<const double> values, double target) {
    std::size_t lo = 0;
    std::size_t hi = values.size() - 1;
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (values[mid] < target) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    if (lo == 0) return 0;
    return std::abs(values[lo - 1] - target) < std::abs(values[lo] - target) ? lo - 1 : lo;
}

std::size_t linearSearch(std::span<const double> values, double target) {
    std::size_t best = 0;
    double bestDistance = std::abs(values[0] - target);
    for (std::size_t i = 1; i < values.size(); ++i) {
        const double distance = std::abs(values[i] - target);
        if (distance <= bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

std::size_t nearestSampleIndex(std::span<const double> values, double target, bool isAscending) {
    if (values.size() < 2 || !std::isfinite(target)) return 0;
    return isAscending ? halvingSearch(values, target) : linearSearch(values, target);
}

NearestSampleFinder::NearestSampleFinder(std::span<const double> values, bool isAscending)
    : values_(values)
    , isAscending_(isAscending) {
    if (isAscending_ || values_.size() < 2) return;
    std::vector<std::size_t> order(values_.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) { return values_[a] < values_[b]; });
    for (std::size_t index : order) {
        // Stable: of equal values the latest index comes last and wins.
        if (!sortedValues_.empty() && sortedValues_.back() == values_[index]) {
            latestIndexes_.back() = index;
        } else {
            sortedValues_.push_back(values_[index]);
            latestIndexes_.push_back(index);
        }
    }
}

std::size_t NearestSampleFinder::nearest(double target) const {
    if (isAscending_ || values_.size() < 2 || !std::isfinite(target)) {
        return nearestSampleIndex(values_, target, isAscending_);
    }
    const auto above = std::ranges::lower_bound(sortedValues_, target) - sortedValues_.begin();
    if (above == 0) return latestIndexes_.front();
    if (static_cast<std::size_t>(above) == sortedValues_.size()) return latestIndexes_.back();
    const double belowDistance = target - sortedValues_[above - 1];
    const double aboveDistance = sortedValues_[above] - target;
    if (belowDistance < aboveDistance) return latestIndexes_[above - 1];
    if (aboveDistance < belowDistance) return latestIndexes_[above];
    return std::max(latestIndexes_[above - 1], latestIndexes_[above]);
}

std::size_t nearestSampleIndex(const JumpTrack &track, double seconds) {
    return nearestSampleIndex(track.elapsed(), seconds, track.isElapsedAscending());
}

} // namespace korvanta
