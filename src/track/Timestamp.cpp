#include "track/Timestamp.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace korvanta {

namespace {

bool isDigit(char c) {
    return static_cast<unsigned>(c - '0') <= 9;
}

// The value of the two ASCII digits at `p`, or a value above 99 when one of them is not a digit.
unsigned twoDigits(const char *p) {
    const unsigned tens = static_cast<unsigned>(p[0] - '0'), units = static_cast<unsigned>(p[1] - '0');
    return tens > 9 || units > 9 ? 1000 : tens * 10 + units;
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

// Days from 1970-01-01 to the given date of the proleptic Gregorian calendar (H. Hinnant's days_from_civil).
std::int64_t daysFromCivil(int year, int month, int day) {
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return std::int64_t{era} * 146097 + dayOfEra - 719468;
}

// The decimal digits of Unicode (general category Nd, Unicode 15), which the regular expression "\d" matches.
struct CodePointRange {
    char32_t first, last;
};
constexpr CodePointRange decimalDigitRanges[] = {
    {0x30, 0x39},       {0x660, 0x669},     {0x6F0, 0x6F9},     {0x7C0, 0x7C9},     {0x966, 0x96F},
    {0x9E6, 0x9EF},     {0xA66, 0xA6F},     {0xAE6, 0xAEF},     {0xB66, 0xB6F},     {0xBE6, 0xBEF},
    {0xC66, 0xC6F},     {0xCE6, 0xCEF},     {0xD66, 0xD6F},     {0xDE6, 0xDEF},     {0xE50, 0xE59},
    {0xED0, 0xED9},     {0xF20, 0xF29},     {0x1040, 0x1049},   {0x1090, 0x1099},   {0x17E0, 0x17E9},
    {0x1810, 0x1819},   {0x1946, 0x194F},   {0x19D0, 0x19D9},   {0x1A80, 0x1A89},   {0x1A90, 0x1A99},
    {0x1B50, 0x1B59},   {0x1BB0, 0x1BB9},   {0x1C40, 0x1C49},   {0x1C50, 0x1C59},   {0xA620, 0xA629},
    {0xA8D0, 0xA8D9},   {0xA900, 0xA909},   {0xA9D0, 0xA9D9},   {0xA9F0, 0xA9F9},   {0xAA50, 0xAA59},
    {0xABF0, 0xABF9},   {0xFF10, 0xFF19},   {0x104A0, 0x104A9}, {0x10D30, 0x10D39}, {0x11066, 0x1106F},
    {0x110F0, 0x110F9}, {0x11136, 0x1113F}, {0x111D0, 0x111D9}, {0x112F0, 0x112F9}, {0x11450, 0x11459},
    {0x114D0, 0x114D9}, {0x11650, 0x11659}, {0x116C0, 0x116C9}, {0x11730, 0x11739}, {0x118E0, 0x118E9},
    {0x11950, 0x11959}, {0x11C50, 0x11C59}, {0x11D50, 0x11D59}, {0x11DA0, 0x11DA9}, {0x11F50, 0x11F59},
    {0x16A60, 0x16A69}, {0x16AC0, 0x16AC9}, {0x16B50, 0x16B59}, {0x1D7CE, 0x1D7FF}, {0x1E140, 0x1E149},
    {0x1E2F0, 0x1E2F9}, {0x1E4F0, 0x1E4F9}, {0x1E950, 0x1E959}, {0x1FBF0, 0x1FBF9},
};

bool isUnicodeDecimalDigit(char32_t c) {
    for (const CodePointRange &range : decimalDigitRanges)
        if (c >= range.first && c <= range.last) return true;
    return false;
}

// The length of the UTF-8 decimal digit at the start of `text`, or 0 when none starts there.
std::size_t decimalDigitLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return isDigit(text[0]) ? 1 : 0;
    std::size_t length;
    char32_t c;
    if ((lead & 0xE0) == 0xC0)
        length = 2, c = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, c = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, c = lead & 0x07;
    else
        return 0;
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return 0;
        c = (c << 6) | (next & 0x3F);
    }
    return isUnicodeDecimalDigit(c) ? length : 0;
}

// The form is YYYY-MM-DDTHH:MM:SS[.f]Z or ...±HH:MM, f of 1 to 9 digits (kept to the microsecond, further
// digits cut off). It is read in two parts: the date, hour and minute, which the rows of a file share for
// many rows in turn, and the rest.
constexpr std::size_t minuteLength = 16;   // "YYYY-MM-DDTHH:MM"
constexpr std::size_t shortestLength = 20; // "YYYY-MM-DDTHH:MM:SSZ"

// Seconds from the epoch to the start of the date, hour and minute at `p` (before the zone is applied), or
// none when they are not a valid date and time. `p` holds at least minuteLength characters.
std::optional<std::int64_t> minuteStart(const char *p) {
    if (p[4] != '-' || p[7] != '-' || p[10] != 'T' || p[13] != ':') return std::nullopt;
    const unsigned century = twoDigits(p), yearOfCentury = twoDigits(p + 2);
    const unsigned month = twoDigits(p + 5), day = twoDigits(p + 8);
    const unsigned hour = twoDigits(p + 11), minute = twoDigits(p + 14);
    if (century > 99 || yearOfCentury > 99 || hour > 23 || minute > 59) return std::nullopt;
    const int year = static_cast<int>(century * 100 + yearOfCentury);
    if (month < 1 || month > 12 || day < 1 ||
        static_cast<int>(day) > daysInMonth(year, static_cast<int>(month)))
        return std::nullopt;
    return daysFromCivil(year, static_cast<int>(month), static_cast<int>(day)) * 86400 +
           std::int64_t{hour * 3600 + minute * 60};
}

// The rest of the form from `p`, ":SS[.f]" and the zone, in the minute that starts `minuteSeconds` after the
// epoch: sets `instant` and gives the position after the form, or null when [p, end) does not start with it.
const char *readInMinute(const char *p, const char *const end, std::int64_t minuteSeconds, Instant &instant) {
    if (end - p < 4 || p[0] != ':') return nullptr;
    const unsigned second = twoDigits(p + 1);
    if (second > 59) return nullptr;
    p += 3;

    std::int64_t microseconds = 0;
    if (*p == '.') {
        const char *const fractionStart = ++p;
        std::uint64_t fraction = 0; // wraps only for digit counts that are rejected below
        for (; p < end && isDigit(*p); ++p) fraction = fraction * 10 + static_cast<unsigned>(*p - '0');
        const std::ptrdiff_t digitCount = p - fractionStart;
        if (digitCount == 0 || digitCount > 9) return nullptr;
        static constexpr std::int64_t powersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
        const auto value = static_cast<std::int64_t>(fraction);
        microseconds =
            digitCount <= 6 ? value * powersOfTen[6 - digitCount] : value / powersOfTen[digitCount - 6];
    }

    std::int64_t offsetSeconds = 0;
    if (p == end) return nullptr; // no time-zone designator
    if (*p == 'Z') {
        ++p;
    } else if (*p == '+' || *p == '-') {
        if (end - p < 6 || p[3] != ':') return nullptr;
        const unsigned offsetHours = twoDigits(p + 1), offsetMinutes = twoDigits(p + 4);
        if (offsetHours > 23 || offsetMinutes > 59) return nullptr;
        offsetSeconds = std::int64_t{offsetHours * 3600 + offsetMinutes * 60} * (*p == '-' ? -1 : 1);
        p += 6;
    } else {
        return nullptr;
    }

    instant = Instant{(minuteSeconds + second - offsetSeconds) * 1'000'000 + microseconds};
    return p;
}

} // namespace

std::optional<Instant> parseTimestamp(std::string_view text) {
    if (text.size() < shortestLength) return std::nullopt;
    const std::optional<std::int64_t> minuteSeconds = minuteStart(text.data());
    if (!minuteSeconds) return std::nullopt;
    const char *const end = text.data() + text.size();
    Instant instant;
    if (readInMinute(text.data() + minuteLength, end, *minuteSeconds, instant) != end) return std::nullopt;
    return instant;
}

const char *TimestampParser::read(const char *begin, const char *end, Instant &instant) {
    if (end - begin < static_cast<std::ptrdiff_t>(shortestLength)) return nullptr;
    if (!hasMinute_ || std::memcmp(begin, minute_, minuteLength) != 0) {
        const std::optional<std::int64_t> minuteSeconds = minuteStart(begin);
        if (!minuteSeconds) return nullptr;
        std::memcpy(minute_, begin, minuteLength);
        minuteSeconds_ = *minuteSeconds;
        hasMinute_ = true;
    }
    return readInMinute(begin + minuteLength, end, minuteSeconds_, instant);
}

std::optional<Instant> TimestampParser::operator()(std::string_view text) {
    const char *const end = text.data() + text.size();
    Instant instant;
    if (read(text.data(), end, instant) != end) return std::nullopt;
    return instant;
}

std::optional<Instant> parseTimestampLenient(std::string_view text) {
    if (const auto instant = parseTimestamp(text)) return instant;

    // Remove every match of "\.\d+" ('\d' being any Unicode decimal digit). A whole-second time is at most
    // 25 characters long ("YYYY-MM-DDTHH:MM:SS+HH:MM"), so a longer result cannot be read.
    constexpr std::size_t capacity = 32;
    char buffer[capacity];
    std::size_t length = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '.') {
            std::size_t j = i + 1;
            while (const std::size_t digit = decimalDigitLength(text.substr(j))) j += digit;
            if (j > i + 1) {
                i = j;
                continue;
            }
        }
        if (length == capacity) return std::nullopt;
        buffer[length++] = text[i++];
    }
    if (length == text.size()) return std::nullopt; // nothing removed: the same text as above
    // What is left holds no point followed by a digit, so this reads whole seconds only.
    return parseTimestamp({buffer, length});
}

} // namespace korvanta
