#include "core/ValueTexts.h"

#include "core/UnitFactors.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace korvanta {
namespace {

std::string integerText(std::int64_t value) {
    std::array<char, 24> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return std::string(buffer.data(), end);
}

// Whole seconds as an integer; the bound keeps the conversion and its negation inside int64.
std::int64_t wholeSeconds(double seconds) {
    constexpr double limit = 9.0e18;
    if (std::isnan(seconds)) return 0;
    return static_cast<std::int64_t>(std::clamp(seconds, -limit, limit));
}

std::string withUnit(std::string number, std::string_view unitText) {
    number += ' ';
    number += unitText;
    return number;
}

} // namespace

std::string fixedText(double value, int decimals) {
    // Room for the largest double in fixed notation (309 digits) with a sign, a point and the decimals.
    std::array<char, 330> buffer{};
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals)
            .ptr;
    return std::string(buffer.data(), end);
}

std::string unit(DataSeries series, bool useMetric, bool useAGL) {
    switch (series) {
    case DataSeries::elevation:
        return std::string(useMetric ? "m" : "ft") + (useAGL ? " AGL" : " MSL");
    case DataSeries::horizontalSpeed:
    case DataSeries::verticalSpeed:
    case DataSeries::totalSpeed:
        return useMetric ? "km/h" : "mph";
    case DataSeries::glideRatio:
        return "";
    case DataSeries::diveAngle:
        break;
    }
    return "deg";
}

std::string formattedValue(DataSeries series, double value, bool useMetric, bool useAGL) {
    switch (series) {
    case DataSeries::glideRatio:
        return fixedText(value, 2);
    case DataSeries::diveAngle:
        return withUnit(fixedText(value, 1), unit(series, useMetric, useAGL));
    default:
        return withUnit(fixedText(value, 0), unit(series, useMetric, useAGL));
    }
}

std::string formatAltitude(double metres, bool useMetric) {
    return withUnit(fixedText(metres * distanceFactor(useMetric), 0), useMetric ? "m" : "ft");
}

std::string formatSpeed(double metresPerSecond, bool useMetric) {
    return withUnit(fixedText(metresPerSecond * speedFactor(useMetric), 0), useMetric ? "km/h" : "mph");
}

std::string formatDuration(double seconds) {
    const std::int64_t n = wholeSeconds(seconds);
    // A clock that jumped back can make a duration negative: one sign in front, "-1:01" rather than "-1:-1".
    const std::int64_t magnitude = n < 0 ? -n : n;
    const std::int64_t minutes = magnitude / 60;
    const std::int64_t rest = magnitude - 60 * minutes;
    std::string text = n < 0 ? "-" : "";
    text += integerText(minutes);
    text += rest < 10 ? ":0" : ":";
    text += integerText(rest);
    return text;
}

} // namespace korvanta
