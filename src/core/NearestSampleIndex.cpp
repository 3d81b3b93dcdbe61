#include "core/NearestSampleIndex.h"

#include "core/JumpTrack.h"

#include <cmath>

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

std::size_t nearestSampleIndex(const JumpTrack &track, double seconds) {
    return nearestSampleIndex(track.elapsed(), seconds, track.isElapsedAscending());
}

} // namespace korvanta
