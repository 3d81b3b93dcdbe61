#pragma once

#include "track/FlySightRecords.h"

namespace korvanta {

// Twice the mean earth radius, metres.
inline constexpr double earthDiameter = 12742000.0;

// Ground distance in metres between two coordinates on a sphere; altitude takes no part.
double haversineDistance(Coordinate a, Coordinate b);

// A coordinate with the sines and cosines of its half angles worked out once. The distance series measure
// every sample against its neighbour and against a fixed point; from these the sine of each half
// difference is a product sum, so a distance costs one arcsine instead of two sines, two cosines and an
// arcsine. Agrees with the plain form to well under a micrometre.
struct PreparedCoordinate {
    double sinHalfLatitude = 0;
    double cosHalfLatitude = 1;
    double sinHalfLongitude = 0;
    double cosHalfLongitude = 1;
    double cosLatitude = 1;
};

PreparedCoordinate prepareCoordinate(Coordinate coordinate);
double haversineDistance(const PreparedCoordinate &a, const PreparedCoordinate &b);

} // namespace korvanta
