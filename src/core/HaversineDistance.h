#pragma once

#include "track/FlySightRecords.h"

namespace korvanta {

// Twice the mean earth radius, metres.
inline constexpr double earthDiameter = 12742000.0;

// Ground distance in metres between two coordinates on a sphere; altitude takes no part.
double haversineDistance(Coordinate a, Coordinate b);

// A coordinate with its latitude's radians and cosine worked out once, for series that measure every
// sample against its neighbour and against a fixed point. Gives the same distances as the plain form.
struct PreparedCoordinate {
    double latitudeRadians = 0;
    double cosLatitude = 1;
    double longitude = 0; // degrees
};

PreparedCoordinate prepareCoordinate(Coordinate coordinate);
double haversineDistance(const PreparedCoordinate &a, const PreparedCoordinate &b);

} // namespace korvanta
