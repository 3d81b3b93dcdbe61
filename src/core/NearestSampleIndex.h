#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace korvanta {

class JumpTrack;

// The index of the value nearest to `target`. Halves the list when `isAscending` says no value lies below
// the one before: of the two values either side of the target the nearer, an exact tie going to the later
// index. A target below every value gives 0, one above them (+infinity too) the last index. A list that
// does not ascend is searched linearly: the nearest value, of equally near ones the latest; for an
// infinite target the largest or smallest value. An empty list, a single value or a NaN target gives 0.
// No distance limit: callers apply their own.
std::size_t nearestSampleIndex(std::span<const double> values, double target, bool isAscending);

// The track's sample nearest in time to `seconds` on its elapsed times.
std::size_t nearestSampleIndex(const JumpTrack &track, double seconds);

// Answers many questions on one list with the result of nearestSampleIndex. On an ascending list it starts
// from where the previous answer lay, so questions in ascending order cost a step or two and others a halving
// search; a list that does not ascend is searched through a sorted copy made once, in logarithmic time.
// Refers to `values`, which must outlive it.
class NearestSampleFinder {
public:
    NearestSampleFinder(std::span<const double> values, bool isAscending);

    std::size_t nearest(double target);

private:
    std::size_t boundaryFrom(std::size_t previous, double target) const;

    std::span<const double> values_;
    bool isAscending_;
    std::size_t boundary_ = 0;
    // Only for a list that does not ascend: its distinct values in ascending order, each with the latest
    // index that holds it.
    std::vector<double> sortedValues_;
    std::vector<std::size_t> latestIndexes_;
};

} // namespace korvanta
