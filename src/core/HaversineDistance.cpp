#include "core/HaversineDistance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvanta {

namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;

} // namespace

PreparedCoordinate prepareCoordinate(Coordinate coordinate) {
    const double latitude = coordinate.latitude * radiansPerDegree;
    return {latitude, std::cos(latitude), coordinate.longitude};
}

double haversineDistance(const PreparedCoordinate &a, const PreparedCoordinate &b) {
    const double sinLatitude = std::sin((b.latitudeRadians - a.latitudeRadians) / 2);
    const double sinLongitude = std::sin((b.longitude - a.longitude) * radiansPerDegree / 2);
    const double h = sinLatitude * sinLatitude + a.cosLatitude * b.cosLatitude * sinLongitude * sinLongitude;
    // Rounding can push √h a hair above 1 for antipodal points, where asin would give NaN.
    return earthDiameter * std::asin(std::clamp(std::sqrt(h), 0.0, 1.0));
}

double haversineDistance(Coordinate a, Coordinate b) {
    return haversineDistance(prepareCoordinate(a), prepareCoordinate(b));
}

} // namespace korvanta
