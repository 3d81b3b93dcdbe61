#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace korvanta {

// The whole field in the C locale's floating-point syntax (decimal, hexadecimal, inf/infinity/nan in any
// case), no white space around it. A value that overflows a double is not a number.
std::optional<double> parseNumber(std::string_view field);

// An optional '+' or '-' followed by ASCII digits only, fitting 64 bits.
std::optional<std::int64_t> parseInteger(std::string_view field);

} // namespace korvanta
