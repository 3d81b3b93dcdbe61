#pragma once

namespace korvanta {

// Display-unit factors, the same for the series, the value texts and the statistics texts. Glide ratio and
// dive angle are never converted.
inline constexpr double feetPerMetre = 3.28084;
inline constexpr double kilometresPerHourPerMetrePerSecond = 3.6;
inline constexpr double milesPerHourPerMetrePerSecond = 2.23694;

// Factor from metres to the display unit of altitudes and distances.
constexpr double distanceFactor(bool useMetric) {
    return useMetric ? 1.0 : feetPerMetre;
}
// Factor from m/s to km/h or mph.
constexpr double speedFactor(bool useMetric) {
    return useMetric ? kilometresPerHourPerMetrePerSecond : milesPerHourPerMetrePerSecond;
}

} // namespace korvanta
