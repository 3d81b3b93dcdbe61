#pragma once

#include <cstdint>

namespace korvanta {

// The next value of a counter that only ever grows by one (the revisions, the camera trigger). At the
// largest value it wraps around to the smallest instead of overflowing, which keeps every new value
// different from the ones just before it.
constexpr std::int64_t nextCount(std::int64_t count) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(count) + 1);
}

} // namespace korvanta
