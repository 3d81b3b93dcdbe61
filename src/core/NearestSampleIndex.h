#pragma once

#include <cstddef>
#include <span>

namespace korvanta {

class JumpTrack;

// The index of the value nearest to `target`; of equally near values, the later index. Halves the list when
// `isAscending` says every value is greater than the one before, and searches it linearly otherwise, with
// the same result. A target below every value of an ascending list gives 0, one above them the last index;
// an empty list, a single value or a non-finite target gives 0. No distance limit: callers apply their own.
std::size_t nearestSampleIndex(std::span<const double> values, double target, bool isAscending);

// The track's sample nearest in time to `seconds` on its elapsed times.
std::size_t nearestSampleIndex(const JumpTrack &track, double seconds);

} // namespace korvanta
