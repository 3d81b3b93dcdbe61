#pragma once

#include <compare>
#include <cstdint>

namespace korvanta {

// A point in time: microseconds since the Unix epoch, UTC. Integer so that differences are exact
// (samples 0.2 s apart are exactly 200000 apart).
struct Instant {
    std::int64_t microseconds = 0;

    friend constexpr auto operator<=>(Instant, Instant) = default;
};

// Seconds from `from` to `to`, negative when `to` is earlier.
constexpr double secondsBetween(Instant from, Instant to) {
    return static_cast<double>(to.microseconds - from.microseconds) / 1e6;
}

} // namespace korvanta
