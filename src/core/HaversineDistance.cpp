#include "core/HaversineDistance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvanta {

namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;

// Rounding can push √h a hair above 1 for antipodal points, where asin would give NaN.
double distanceOfHaversine(double h) {
    return earthDiameter * std::asin(std::clamp(std::sqrt(h), 0.0, 1.0));
}

} // namespace

double haversineDistance(Coordinate a, Coordinate b) {
    const double latitudeA = a.latitude * radiansPerDegree;
    const double latitudeB = b.latitude * radiansPerDegree;
    const double sinLatitude = std::sin((latitudeB - latitudeA) / 2);
    const double sinLongitude = std::sin((b.longitude - a.longitude) * radiansPerDegree / 2);
    return distanceOfHaversine(sinLatitude * sinLatitude +
                               std::cos(latitudeA) * std::cos(latitudeB) * sinLongitude * sinLongitude);
}

PreparedCoordinate prepareCoordinate(Coordinate coordinate) {
    const double halfLatitude = coordinate.latitude * radiansPerDegree / 2;
    const double halfLongitude = coordinate.longitude * radiansPerDegree / 2;
    PreparedCoordinate prepared{std::sin(halfLatitude), std::cos(halfLatitude), std::sin(halfLongitude),
                                std::cos(halfLongitude), 0};
    prepared.cosLatitude = (prepared.cosHalfLatitude - prepared.sinHalfLatitude) *
                           (prepared.cosHalfLatitude + prepared.sinHalfLatitude);
    return prepared;
}

double haversineDistance(const PreparedCoordinate &a, const PreparedCoordinate &b) {
    // sin((y - x) / 2) = sin(y/2) cos(x/2) - cos(y/2) sin(x/2)
    const double sinLatitude = b.sinHalfLatitude * a.cosHalfLatitude - b.cosHalfLatitude * a.sinHalfLatitude;
    const double sinLongitude =
        b.sinHalfLongitude * a.cosHalfLongitude - b.cosHalfLongitude * a.sinHalfLongitude;
    return distanceOfHaversine(sinLatitude * sinLatitude +
                               a.cosLatitude * b.cosLatitude * sinLongitude * sinLongitude);
}

} // namespace korvanta
