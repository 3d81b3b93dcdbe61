#include "core/NearestSampleIndex.h"

#include "core/JumpTrack.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace korvanta {

namespace {

// The first index of first ... last whose value is not below the target, or `last` when there is none.
std::size_t boundaryByHalving(std::span<const double> values, double target, std::size_t first,
                              std::size_t last) {
    while (first < last) {
        const std::size_t mid = first + (last - first) / 2;
        if (values[mid] < target) {
            first = mid + 1;
        } else {
            last = mid;
        }
    }
    return first;
}

// Of the values either side of the boundary, the nearer; an exact tie goes to the later index.
std::size_t nearerNeighbour(std::span<const double> values, double target, std::size_t boundary) {
    if (boundary == 0) return 0;
    return std::abs(values[boundary - 1] - target) < std::abs(values[boundary] - target) ? boundary - 1
                                                                                         : boundary;
}

std::size_t linearSearch(std::span<const double> values, double target) {
    if (std::isinf(target)) {
        // Every value is infinitely far: the nearest is the one furthest towards the target.
        std::size_t best = 0;
        for (std::size_t i = 1; i < values.size(); ++i) {
            if (target > 0 ? values[i] >= values[best] : values[i] <= values[best]) best = i;
        }
        return best;
    }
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
    if (values.size() < 2 || std::isnan(target)) return 0;
    if (!isAscending) return linearSearch(values, target);
    return nearerNeighbour(values, target, boundaryByHalving(values, target, 0, values.size() - 1));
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

std::size_t NearestSampleFinder::nearest(double target) {
    if (values_.size() < 2 || std::isnan(target)) return 0;
    if (isAscending_) {
        boundary_ = boundaryFrom(boundary_, target);
        return nearerNeighbour(values_, target, boundary_);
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

// The boundary of the halving search, found by stepping from the previous one: a few steps when the
// questions come in ascending order, as a track's times do; halving the rest of the list when they jump.
std::size_t NearestSampleFinder::boundaryFrom(std::size_t previous, double target) const {
    constexpr int steps = 4;
    const std::size_t last = values_.size() - 1;
    std::size_t boundary = std::min(previous, last);
    if (values_[boundary] < target) {
        for (int step = 0; step < steps && boundary < last && values_[boundary] < target; ++step) ++boundary;
        if (boundary < last && values_[boundary] < target)
            return boundaryByHalving(values_, target, boundary + 1, last);
        return boundary;
    }
    for (int step = 0; step < steps && boundary > 0 && values_[boundary - 1] >= target; ++step) --boundary;
    if (boundary > 0 && values_[boundary - 1] >= target)
        return boundaryByHalving(values_, target, 0, boundary - 1);
    return boundary;
}

std::size_t nearestSampleIndex(const JumpTrack &track, double seconds) {
    return nearestSampleIndex(track.elapsed(), seconds, track.isElapsedAscending());
}

} // namespace korvanta
