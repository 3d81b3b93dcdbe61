#include "detail/map/WebMercator.h"

#include <gtest/gtest.h>

namespace korvanta {
namespace {

TEST(WebMercator, KnownPointsAndRoundTrips) {
    // The world's corners and centre at zoom 0, and the centre at zoom 3.
    const std::tuple<Coordinate, double, WorldPoint> known[] = {
        {{0, 0}, 0, {128, 128}},
        {{maxMercatorLatitude, -180}, 0, {0, 0}},
        {{-maxMercatorLatitude, 180}, 0, {256, 256}},
        {{0, 0}, 3, {1024, 1024}},
    };
    for (const auto &[coordinate, zoom, want] : known) {
        const WorldPoint p = worldPoint(coordinate, zoom);
        EXPECT_NEAR(p.x, want.x, 1e-9) << coordinate.latitude << " z" << zoom;
        EXPECT_NEAR(p.y, want.y, 1e-9) << coordinate.latitude << " z" << zoom;
    }
    for (Coordinate c : {Coordinate{47.39, 8.55}, Coordinate{-33.9, 151.2}, Coordinate{84.9, -179.9},
                         Coordinate{0.0001, 0.0001}}) {
        for (double zoom : {0.0, 12.5, 19.0}) {
            const Coordinate back = coordinateAt(worldPoint(c, zoom), zoom);
            EXPECT_NEAR(back.latitude, c.latitude, 1e-9) << c.latitude << " z" << zoom;
            EXPECT_NEAR(back.longitude, c.longitude, 1e-9) << c.longitude << " z" << zoom;
        }
    }
}

TEST(WebMercator, LatitudesBeyondTheWorldLieOnItsEdge) {
    for (double latitude : {85.0511287798, 86.0, 90.0, 1000.0})
        EXPECT_NEAR(worldPoint({latitude, 0}, 0).y, 0, 1e-7) << latitude;
    for (double latitude : {-86.0, -90.0}) EXPECT_NEAR(worldPoint({latitude, 0}, 0).y, 256, 1e-7) << latitude;
    EXPECT_NEAR(coordinateAt({0, 0}, 0).latitude, maxMercatorLatitude, 1e-9);
}

TEST(WebMercator, MetresPerPointHalveWithEachZoomAndShrinkTowardsThePoles) {
    EXPECT_NEAR(metresPerPoint(0, 0), 156543.03392804097, 1e-6);
    EXPECT_NEAR(metresPerPoint(0, 1), metresPerPoint(0, 0) / 2, 1e-9);
    EXPECT_NEAR(metresPerPoint(60, 0), metresPerPoint(0, 0) / 2, 1e-6);
}

} // namespace
} // namespace korvanta
