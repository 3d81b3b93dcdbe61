#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace korvanta {

// The raw texts of an enumeration, one entry per case in declaration order.
template <typename Enum, std::size_t Count>
struct RawTextTable {
    std::array<std::pair<Enum, std::string_view>, Count> entries;

    constexpr std::string_view text(Enum value) const {
        for (const auto &[candidate, text] : entries) {
            if (candidate == value) return text;
        }
        return {};
    }

    // Exact, case-sensitive match; nothing trimmed.
    constexpr std::optional<Enum> find(std::string_view text) const {
        for (const auto &[value, candidate] : entries) {
            if (candidate == text) return value;
        }
        return std::nullopt;
    }
};

} // namespace korvanta
