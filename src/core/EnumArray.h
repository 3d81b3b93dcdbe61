#pragma once

#include <array>
#include <cstddef>

namespace korvanta {

// A map with one value for every case of an enumeration whose cases count 0, 1, ... Count - 1: every key is
// always present, and lookups are an array index.
template <typename Key, typename Value, std::size_t Count>
struct EnumArray {
    std::array<Value, Count> values{};

    Value &operator[](Key key) { return values[static_cast<std::size_t>(key)]; }
    const Value &operator[](Key key) const { return values[static_cast<std::size_t>(key)]; }

    friend bool operator==(const EnumArray &, const EnumArray &) = default;
};

} // namespace korvanta
