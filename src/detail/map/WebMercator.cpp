#include "detail/map/WebMercator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvanta {
namespace {

// The sphere Web Mercator projects, in metres.
constexpr double mercatorEarthRadius = 6378137;

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}
constexpr double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

} // namespace

double worldSize(double zoom) {
    return tileSize * std::exp2(zoom);
}

WorldPoint worldPoint(Coordinate coordinate, double zoom) {
    const double size = worldSize(zoom);
    const double latitude =
        radians(std::clamp(coordinate.latitude, -maxMercatorLatitude, maxMercatorLatitude));
    const double y = 0.5 - std::log(std::tan(std::numbers::pi / 4 + latitude / 2)) / (2 * std::numbers::pi);
    return {(coordinate.longitude + 180) / 360 * size, y * size};
}

Coordinate coordinateAt(WorldPoint point, double zoom) {
    const double size = worldSize(zoom);
    const double latitude = std::atan(std::sinh(std::numbers::pi * (1 - 2 * point.y / size)));
    return {degrees(latitude), point.x / size * 360 - 180};
}

double metresPerPoint(double latitude, double zoom) {
    return std::cos(radians(latitude)) * 2 * std::numbers::pi * mercatorEarthRadius / worldSize(zoom);
}

} // namespace korvanta
