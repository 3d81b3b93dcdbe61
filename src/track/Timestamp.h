#pragma once

#include "track/Instant.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace korvanta {

// RFC 3339 internet date-time: YYYY-MM-DDTHH:MM:SS, an optional fraction of 1 to 9 digits, then Z or a
// signed ±HH:MM offset. Upper-case T and Z only; a time without a zone is not a time.
std::optional<Instant> parseTimestamp(std::string_view text);

// parseTimestamp for the many times of one file: it keeps the date, hour and minute it read last, so that a
// time of the same minute costs only its seconds, fraction and zone. Gives exactly what parseTimestamp gives.
class TimestampParser {
public:
    std::optional<Instant> operator()(std::string_view text);

    // The time at the start of [begin, end), read in place: sets `instant` and gives the position after it,
    // or null when the text does not start with one. The time fills a field when that position ends it.
    const char *read(const char *begin, const char *end, Instant &instant);

private:
    char minute_[16] = {}; // "YYYY-MM-DDTHH:MM" of the last time whose date, hour and minute were valid
    bool hasMinute_ = false;
    std::int64_t minuteSeconds_ = 0; // its start in seconds since the epoch, before the zone is applied
};

// As parseTimestamp; failing that, the text with every '.' followed by digits removed, at whole seconds.
std::optional<Instant> parseTimestampLenient(std::string_view text);

} // namespace korvanta
