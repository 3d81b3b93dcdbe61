#include "detail/map/ScaleBar.h"

#include <cmath>

namespace korvanta {
namespace {

constexpr double metresPerFoot = 0.3048;
constexpr double metresPerMile = 1609.344;

// 1, 2 or 5 × 10^n, the largest not above `limit`.
double roundDown(double limit) {
    const double power = std::pow(10.0, std::floor(std::log10(limit)));
    for (double step : {5.0, 2.0, 1.0})
        if (step * power <= limit) return step * power;
    return power;
}

std::string countText(double value) {
    return std::to_string(static_cast<long long>(std::llround(value)));
}

} // namespace

ScaleBar scaleBar(double metresPerPoint, double maxLength, bool useMetric) {
    if (!(metresPerPoint > 0) || !(maxLength > 0)) return {};
    const double longest = metresPerPoint * maxLength;
    double metres = 0;
    std::string label;
    if (useMetric) {
        if (longest >= 1000) {
            const double km = roundDown(longest / 1000);
            metres = km * 1000;
            label = countText(km) + " km";
        } else if (longest >= 1) {
            metres = roundDown(longest);
            label = countText(metres) + " m";
        }
    } else if (longest >= metresPerMile) {
        const double miles = roundDown(longest / metresPerMile);
        metres = miles * metresPerMile;
        label = countText(miles) + " mi";
    } else if (longest >= metresPerFoot) {
        const double feet = roundDown(longest / metresPerFoot);
        metres = feet * metresPerFoot;
        label = countText(feet) + " ft";
    }
    if (label.empty()) return {};
    return {metres / metresPerPoint, label};
}

} // namespace korvanta
