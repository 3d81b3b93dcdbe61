#include "core/GreatCircle.h"

#include <cmath>
#include <numbers>

namespace korvanta {
namespace {

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}
constexpr double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

} // namespace

double initialBearing(Coordinate from, Coordinate to) {
    const double phi1 = radians(from.latitude);
    const double phi2 = radians(to.latitude);
    const double deltaLambda = radians(to.longitude - from.longitude);
    return std::atan2(std::sin(deltaLambda) * std::cos(phi2),
                      std::cos(phi1) * std::sin(phi2) -
                          std::sin(phi1) * std::cos(phi2) * std::cos(deltaLambda));
}

Coordinate destinationPoint(Coordinate from, double bearing, double angularDistance) {
    const double phi1 = radians(from.latitude);
    const double lambda1 = radians(from.longitude);
    const double phi2 = std::asin(std::sin(phi1) * std::cos(angularDistance) +
                                  std::cos(phi1) * std::sin(angularDistance) * std::cos(bearing));
    const double lambda2 =
        lambda1 + std::atan2(std::sin(bearing) * std::sin(angularDistance) * std::cos(phi1),
                             std::cos(angularDistance) - std::sin(phi1) * std::sin(phi2));
    return {degrees(phi2), degrees(lambda2)};
}

} // namespace korvanta
