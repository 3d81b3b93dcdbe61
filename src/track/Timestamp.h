#pragma once

#include "track/Instant.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace korvanta {

// RFC 3339 internet date-time: YYYY-MM-DDTHH:MM:SS, an optional fraction of 1 to 9 digits, then Z or a
// signed ±HH:MM offset. Upper-case T and Z only; a time without a zone is not a time.
std::optional<Instant> parseTimestamp(std::string_view text);

// parseTimestamp for the many times of one file: it keeps the date and hour it read last, so that a time of
// the same hour costs only its minutes, seconds, fraction and zone. Gives exactly what parseTimestamp gives.
class TimestampParser {
public:
    std::optional<Instant> operator()(std::string_view text);

private:
    char hour_[13] = {};          // "YYYY-MM-DDTHH" of the last time read whole
    bool hasHour_ = false;
    std::int64_t hourSeconds_ = 0; // its start in seconds since the epoch, before the zone is applied
};

// As parseTimestamp; failing that, the text with every '.' followed by digits removed, at whole seconds.
std::optional<Instant> parseTimestampLenient(std::string_view text);

} // namespace korvanta
