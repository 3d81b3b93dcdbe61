#pragma once

#include "track/Instant.h"

#include <optional>
#include <string_view>

namespace korvanta {

// RFC 3339 internet date-time: YYYY-MM-DDTHH:MM:SS, an optional fraction of 1 to 9 digits, then Z or a
// signed ±HH:MM offset. Upper-case T and Z only; a time without a zone is not a time.
std::optional<Instant> parseTimestamp(std::string_view text);

// As parseTimestamp; failing that, the text with every '.' followed by digits removed, at whole seconds.
std::optional<Instant> parseTimestampLenient(std::string_view text);

} // namespace korvanta
