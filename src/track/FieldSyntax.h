#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace korvanta {

// The whole field in the C locale's floating-point syntax (decimal, hexadecimal, inf/infinity/nan in any
// case), no white space around it. A value that overflows a double is not a number.
std::optional<double> parseNumber(std::string_view field);
// The same rule for hot loops: true, with `value` set, when `field` is a number.
bool readNumber(std::string_view field, double &value);

// The common short form of a number at the start of [begin, end): an optional '-', digits, an optional point
// and digits, at most 19 digits making at most 2^53, no exponent. Sets `value` and gives the position after
// the form, or null when the text does not start with it. The value is the one parseNumber gives when the
// form fills the whole field; when something else follows it, parseNumber on the whole field decides.
const char *readShortDecimal(const char *begin, const char *end, double &value);

// An optional '+' or '-' followed by ASCII digits only, fitting 64 bits.
std::optional<std::int64_t> parseInteger(std::string_view field);

} // namespace korvanta
