#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace korvanta {

// A random (version 4) UUID. Every parsed sample gets one, so making one must cost a few nanoseconds:
// each thread draws from its own fast generator, seeded once from the system's entropy.
struct Uuid {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    static Uuid random();

    // Lower-case 8-4-4-4-12 text form.
    std::string toString() const;

    friend constexpr auto operator<=>(const Uuid &, const Uuid &) = default;
};

} // namespace korvanta

template <>
struct std::hash<korvanta::Uuid> {
    std::size_t operator()(const korvanta::Uuid &id) const noexcept {
        return std::hash<std::uint64_t>{}(id.high ^ (id.low * 0x9E3779B97F4A7C15ull));
    }
};
