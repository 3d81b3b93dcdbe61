#pragma once

#include "track/FlySightRecords.h"

namespace korvanta {

// The side of one map tile, in points: the world is tileSize × 2^zoom points wide at a zoom.
inline constexpr double tileSize = 256;

// The latitude at which the square Web Mercator world ends; positions further north or south are drawn
// on its edge.
inline constexpr double maxMercatorLatitude = 85.05112877980659;

// A position on the Web Mercator world at some zoom, in points from its north-west corner.
struct WorldPoint {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(const WorldPoint &, const WorldPoint &) = default;
};

double worldSize(double zoom);

// The latitude is clamped to ±maxMercatorLatitude; the longitude is not wrapped, so a line just across
// the antimeridian stays continuous.
WorldPoint worldPoint(Coordinate coordinate, double zoom);

Coordinate coordinateAt(WorldPoint point, double zoom);

// Ground metres covered by one point at the latitude.
double metresPerPoint(double latitude, double zoom);

} // namespace korvanta
