#pragma once

#include "track/Instant.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvanta {

// (jump date, freefall date) of a track file: its first sample's time and the time of its first sample
// falling faster than 20 m/s. Never fails: anything wrong leaves a date absent.
struct JumpDates {
    std::optional<Instant> jumpDate;
    std::optional<Instant> freefallDate;

    friend bool operator==(const JumpDates &, const JumpDates &) = default;
};

// Reads only regular files; invalid UTF-8 anywhere gives no dates.
JumpDates readJumpDates(const std::string &path);

// The same scan on text already in memory (bytes as read; validated as UTF-8 here).
JumpDates scanJumpDates(std::string_view bytes);

JumpDates scanPlainLayoutDates(const std::vector<std::string_view> &lines);
JumpDates scanTaggedLayoutDates(const std::vector<std::string_view> &lines);

} // namespace korvanta
