#pragma once

#include "core/SeriesKinds.h"

#include <string>

namespace korvanta {

// printf's "%.<decimals>f" for 0 to 17 decimals (rounded from the exact binary value, exact ties to even),
// always with a point as decimal separator: Qt applies the user's locale at start-up, and printf would
// follow it.
std::string fixedText(double value, int decimals);

// The unit label of a series row: "m AGL", "ft MSL", "km/h", "mph", "deg", or empty for the glide ratio.
std::string unit(DataSeries series, bool useMetric, bool useAGL);

// A hovered series value, already in display units, with its unit: "1523 ft AGL", "187 km/h", "2.35",
// "41.7 deg".
std::string formattedValue(DataSeries series, double value, bool useMetric, bool useAGL);

// "1000 m" or "3281 ft" of an altitude in metres.
std::string formatAltitude(double metres, bool useMetric);

// "180 km/h" or "112 mph" of a speed in m/s.
std::string formatSpeed(double metresPerSecond, bool useMetric);

// "minutes:seconds" of the whole seconds, fractions dropped: 59.9 gives "0:59", 3600 gives "60:00", -61
// gives "-1:01". Not-a-number counts as 0 and huge values are clamped, so no input converts to an integer
// out of range.
std::string formatDuration(double seconds);

} // namespace korvanta
