#include "track/FieldSyntax.h"

#include "track/ShortNumberForms.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <string>
#include <system_error>

namespace korvanta {

namespace {

// The C locale, made once; strtod_l with it reads the POSIX syntax whatever the process locale is.
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

bool holdsHexMark(std::string_view field) {
    return field.find_first_of("xX") != std::string_view::npos;
}

// A NaN written with a payload, "nan(...)", is not one of the words the syntax allows.
bool isNanWithPayload(double value, std::string_view field) {
    return std::isnan(value) && field.find('(') != std::string_view::npos;
}

// The forms std::from_chars does not read (a leading '+', the hexadecimal form) and the values out of a
// double's range, through strtod_l in the C locale.
std::optional<double> parseNumberWithStrtod(std::string_view field) {
    if (field.empty()) return std::nullopt;
    // No white space before the number: strtod_l would skip it. (After a sign it rejects it itself.)
    const auto first = static_cast<unsigned char>(field.front());
    if (first == ' ' || (first >= '\t' && first <= '\r')) return std::nullopt;

    char small[128];
    std::string large;
    const char *text;
    if (field.size() < sizeof small) {
        std::memcpy(small, field.data(), field.size());
        small[field.size()] = '\0';
        text = small;
    } else {
        large.assign(field);
        text = large.c_str();
    }

    char *end = nullptr;
    const int savedErrno = errno;
    errno = 0;
    const double value = strtod_l(text, &end, cLocale());
    const bool outOfRange = errno == ERANGE;
    errno = savedErrno;

    if (end != text + field.size()) return std::nullopt; // trailing text, an embedded NUL, or nothing read
    if (outOfRange && std::isinf(value)) return std::nullopt; // overflow; an underflow is still a number
    if (isNanWithPayload(value, field)) return std::nullopt;
    return value;
}

// Every form but the short decimal one.
[[gnu::noinline]] std::optional<double> parseOtherNumber(std::string_view field) {
    double value = 0;
    const char *const end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value, std::chars_format::general);
    if (error == std::errc{} && stop == end) {
        if (isNanWithPayload(value, field)) return std::nullopt;
        return value;
    }
    if (error == std::errc::result_out_of_range || field.front() == '+' || holdsHexMark(field))
        return parseNumberWithStrtod(field);
    return std::nullopt;
}

} // namespace

const char *readShortDecimal(const char *begin, const char *end, double &value) {
    return shortForms::readDecimal(
        begin, [end](const char *p) { return p < end; }, value);
}

bool readNumber(std::string_view field, double &value) {
    if (field.empty()) return false;
    const char *const end = field.data() + field.size();
    if (readShortDecimal(field.data(), end, value) == end) return true;
    const std::optional<double> other = parseOtherNumber(field);
    if (other) value = *other;
    return other.has_value();
}

std::optional<double> parseNumber(std::string_view field) {
    double value;
    if (!readNumber(field, value)) return std::nullopt;
    return value;
}

std::optional<std::int64_t> parseInteger(std::string_view field) {
    bool negative = false;
    if (!field.empty() && (field.front() == '+' || field.front() == '-')) {
        negative = field.front() == '-';
        field.remove_prefix(1);
    }
    if (field.empty()) return std::nullopt;

    // The magnitude, up to 2^63 for a negative value.
    const std::uint64_t limit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    std::uint64_t magnitude = 0;
    for (const char c : field) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (magnitude > (limit - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    if (negative) return magnitude == 0 ? 0 : -static_cast<std::int64_t>(magnitude - 1) - 1;
    return static_cast<std::int64_t>(magnitude);
}

} // namespace korvanta
