#pragma once

#include <string_view>
#include <vector>

namespace korvanta {

// The text without a leading UTF-8 byte-order mark.
std::string_view withoutByteOrderMark(std::string_view text);

// The line rule of track files: every newline character (U+000A..U+000D, U+0085, U+2028, U+2029) ends a
// line by itself, empty pieces are dropped, nothing is trimmed. `text` is UTF-8.
std::vector<std::string_view> splitLines(std::string_view text);

// Splits at every ',' (no quoting) into `fields`, which is cleared first; reused to avoid allocations.
void splitFields(std::string_view line, std::vector<std::string_view> &fields);

// A column name as it is matched: leading and trailing Unicode space separators and tabs removed,
// ASCII letters lower-cased (every name we look for is ASCII).
std::string_view trimmedColumnName(std::string_view field);
bool columnNameEquals(std::string_view field, std::string_view lowerCaseName);

} // namespace korvanta
