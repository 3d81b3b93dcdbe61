#pragma once

#include "track/FlySightRecords.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvanta {

// Reads the whole text (UTF-8) of a track file of either layout. Throws FlySightParseError.
FlySightFile parseFlySightFile(std::string_view text, std::string fileName);

// The columns the reader knows, under their canonical keys.
enum class ColumnKey {
    time, lat, lon, hMSL, velN, velE, velD, hAcc, vAcc, sAcc, gpsFix, numSV, heading, headAcc
};
inline constexpr std::size_t columnKeyCount = 14;

// Position of each known column among a header's fields; a later duplicate wins.
struct ColumnIndex {
    std::array<std::optional<std::size_t>, columnKeyCount> positions{};

    const std::optional<std::size_t> &operator[](ColumnKey key) const {
        return positions[static_cast<std::size_t>(key)];
    }
    bool contains(ColumnKey key) const { return (*this)[key].has_value(); }
};

ColumnIndex buildColumnIndex(const std::vector<std::string_view> &names);

// The raw, untrimmed field of `key`, or none when the column is unknown or the row is too short.
std::optional<std::string_view> fieldValue(ColumnKey key, const ColumnIndex &index,
                                           const std::vector<std::string_view> &fields);

// One row's sample, or none when the row is not a sample.
std::optional<FlySightDataPoint> parseDataRow(const std::vector<std::string_view> &fields,
                                              const ColumnIndex &index);

} // namespace korvanta
