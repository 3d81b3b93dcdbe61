#pragma once

#include <string>

namespace korvanta {

// The bar under the map that tells its scale: a round distance (1, 2 or 5 times a power of ten, in
// metres and kilometres, or in feet and miles) and how long it is drawn.
struct ScaleBar {
    double length = 0; // points
    std::string label; // "500 m", "2 km", "1000 ft", "1 mi"

    friend bool operator==(const ScaleBar &, const ScaleBar &) = default;
};

// The longest round distance no longer than `maxLength` points; a zero length with an empty label when
// even the shortest is longer.
ScaleBar scaleBar(double metresPerPoint, double maxLength, bool useMetric);

} // namespace korvanta
