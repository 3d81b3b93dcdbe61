#pragma once

#include <cstddef>
#include <cstdint>

namespace korvanta {

// The short forms of numbers read in place, inline because the track reader reads every number field of
// every row with them.
namespace shortForms {

// Powers of ten that a double holds exactly.
inline constexpr double exactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Appends the run of ASCII digits at `p` to `mantissa` (which wraps after 19 digits); gives the end of the
// run. `within(q)` says whether q may still hold a byte of the run.
template <typename Within>
const char *appendDigits(const char *p, Within within, std::uint64_t &mantissa) {
    for (unsigned digit; within(p) && (digit = static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9; ++p)
        mantissa = mantissa * 10 + digit;
    return p;
}

// The short decimal form of readShortDecimal, with the bound of the text given by `within` as for
// appendDigits.
template <typename Within>
const char *readDecimal(const char *p, Within within, double &value) {
    const bool negative = within(p) && *p == '-';
    if (negative) ++p;
    const char *const integerStart = p;
    std::uint64_t mantissa = 0;
    p = appendDigits(p, within, mantissa);
    const std::ptrdiff_t integerDigits = p - integerStart;
    std::ptrdiff_t fractionDigits = 0;
    if (within(p) && *p == '.') {
        const char *const fractionStart = ++p;
        p = appendDigits(p, within, mantissa);
        fractionDigits = p - fractionStart;
    }
    const std::ptrdiff_t digitCount = integerDigits + fractionDigits;
    // Within these bounds the digits make an exact double and so does the power of ten, and their quotient
    // is the correctly rounded value, the same double std::from_chars and strtod give (Clinger's fast path).
    // Up to 15 digits are always within them.
    if (digitCount == 0 || (digitCount > 15 && (digitCount > 19 || mantissa > (std::uint64_t{1} << 53))))
        return nullptr;
    // Through a signed integer, which converts in one step; the mantissa is at most 2^53.
    value = static_cast<double>(static_cast<std::int64_t>(mantissa)) / exactPowersOfTen[fractionDigits];
    if (negative) value = -value;
    return p;
}

// A stop byte ends every run, so no bound needs testing.
struct BeforeStop {
    constexpr bool operator()(const char *) const { return true; }
};

} // namespace shortForms

// The two short forms for the fields of a row in the text of a file, where a line end follows the row: the
// text from `begin` must run on to a stop byte, one that is none of '0'..'9', '.' and '-' (the first byte of
// a newline character never is), so the bytes are read with no bound to test. The form stops at or before
// that byte.

// The short decimal form of readShortDecimal.
inline const char *readShortDecimalBeforeStop(const char *begin, double &value) {
    return shortForms::readDecimal(begin, shortForms::BeforeStop{}, value);
}

// 1 to 18 ASCII digits, which always fit 64 bits; parseInteger on the whole field decides when something
// else follows.
inline const char *readShortIntegerBeforeStop(const char *begin, std::int64_t &value) {
    std::uint64_t magnitude = 0;
    const char *const stop = shortForms::appendDigits(begin, shortForms::BeforeStop{}, magnitude);
    if (stop == begin || stop - begin > 18) return nullptr;
    value = static_cast<std::int64_t>(magnitude);
    return stop;
}

} // namespace korvanta
