#pragma once

#include "track/FlySightRecords.h"

namespace korvanta {

// The bearing in radians (0 north, clockwise) at `from` of the great circle towards `to`; 0 when the two
// are the same point.
double initialBearing(Coordinate from, Coordinate to);

// The point `angularDistance` radians from `from` along the great circle leaving it at `bearing` radians.
// The longitude is not normalised to ±180°.
Coordinate destinationPoint(Coordinate from, double bearing, double angularDistance);

} // namespace korvanta
