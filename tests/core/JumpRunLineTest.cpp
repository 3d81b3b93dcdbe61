#include "core/JumpRunLine.h"

#include "TrackFixture.h"
#include "core/GreatCircle.h"
#include "core/HaversineDistance.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace korvanta {
namespace {

using testing::sampleAt;
using testing::trackOf;

constexpr double pi = std::numbers::pi;

JumpPhaseRange range(JumpPhase phase, std::ptrdiff_t start, std::ptrdiff_t end) {
    return JumpPhaseRange{Uuid::random(), phase, start, end};
}

TEST(GreatCircle, BearingsAndDestinations) {
    const std::tuple<Coordinate, Coordinate, double> bearings[] = {
        {{0, 0}, {1, 0}, 0},        {{0, 0}, {0, 1}, pi / 2}, {{0, 0}, {-1, 0}, pi},
        {{0, 0}, {0, -1}, -pi / 2}, {{47, 8}, {47, 8}, 0},    {{0, 0}, {1, 1}, std::atan(std::cos(pi / 180))},
    };
    for (const auto &[from, to, want] : bearings) {
        EXPECT_NEAR(initialBearing(from, to), want, 1e-7) << to.latitude << "," << to.longitude;
    }
    const double oneDegree = pi / 180;
    const Coordinate north = destinationPoint({0, 0}, 0, oneDegree);
    EXPECT_NEAR(north.latitude, 1, 1e-12);
    EXPECT_NEAR(north.longitude, 0, 1e-12);
    const Coordinate east = destinationPoint({0, 179.5}, pi / 2, oneDegree);
    EXPECT_NEAR(east.latitude, 0, 1e-12);
    EXPECT_NEAR(east.longitude, 180.5, 1e-12); // not normalised
}

// An aircraft flying north for samples 0 ... 290 and east for 290 ... 300, then freefall.
JumpTrack turningAircraft(std::ptrdiff_t aircraftStart, std::ptrdiff_t aircraftEnd) {
    std::vector<FlySightDataPoint> samples;
    for (int i = 0; i <= 310; ++i) {
        const double north = std::min(i, 290) * 0.0005;
        const double east = std::max(i - 290, 0) * 0.0005;
        samples.push_back(sampleAt({47 + north, 8 + east}));
    }
    std::vector<double> elapsed(samples.size());
    for (std::size_t i = 0; i < elapsed.size(); ++i) elapsed[i] = static_cast<double>(i);
    return trackOf(std::move(samples), std::move(elapsed),
                   {range(JumpPhase::aircraft, aircraftStart, aircraftEnd),
                    range(JumpPhase::freefall, aircraftEnd, 310)});
}

TEST(JumpRunLine, FourKilometresThroughTheExitAlongTheLastTenSamples) {
    const std::vector tracks{turningAircraft(0, 300)};
    const auto line = jumpRunLine(tracks);
    ASSERT_TRUE(line);
    const Coordinate exit = tracks[0].samples()[300].coordinate;
    const double heading = initialBearing(tracks[0].samples()[290].coordinate, exit);
    EXPECT_NEAR(heading, pi / 2, 1e-3); // east: the turn, not the long northward leg
    EXPECT_NEAR(haversineDistance(line->start, exit), 2000, 1e-6);
    EXPECT_NEAR(haversineDistance(exit, line->end), 2000, 1e-6);
    EXPECT_NEAR(haversineDistance(line->start, line->end), 4000, 1e-3);
    EXPECT_LT(line->start.longitude, exit.longitude);
    EXPECT_GT(line->end.longitude, exit.longitude);
    EXPECT_NEAR(initialBearing(exit, line->end), heading, 1e-9);
}

TEST(JumpRunLine, ShortAircraftPhaseTakesItsHeadingFromItsFirstSample) {
    const std::vector tracks{turningAircraft(0, 5)};
    const auto line = jumpRunLine(tracks);
    ASSERT_TRUE(line);
    const Coordinate exit = tracks[0].samples()[5].coordinate;
    EXPECT_NEAR(line->end.longitude, exit.longitude, 1e-12); // due north
    EXPECT_GT(line->end.latitude, exit.latitude);

    // Seven samples across the turn: the heading runs from the range's first sample, not a later one.
    const std::vector turning{turningAircraft(285, 292)};
    const auto across = jumpRunLine(turning);
    ASSERT_TRUE(across);
    const auto samples = turning[0].samples();
    const double heading = initialBearing(samples[285].coordinate, samples[292].coordinate);
    EXPECT_NEAR(initialBearing(samples[292].coordinate, across->end), heading, 1e-9);
    EXPECT_GT(std::abs(heading - initialBearing(samples[286].coordinate, samples[292].coordinate)), 1e-3);
}

TEST(JumpRunLine, NoneWithoutAPrimaryAircraftPhase) {
    EXPECT_EQ(jumpRunLine({}), std::nullopt);
    const JumpTrack noPhases = trackOf({sampleAt({47, 8}), sampleAt({47.1, 8})}, {0, 1});
    const std::vector companionOnly{noPhases, turningAircraft(0, 300)};
    EXPECT_EQ(jumpRunLine(companionOnly), std::nullopt);
}

TEST(JumpRunLine, AStillAircraftGivesANorthSouthLine) {
    const JumpTrack still = trackOf(std::vector<FlySightDataPoint>(4, sampleAt({47, 8})), {0, 1, 2, 3},
                                    {range(JumpPhase::aircraft, 0, 2), range(JumpPhase::freefall, 2, 3)});
    const auto line = jumpRunLine(std::vector{still});
    ASSERT_TRUE(line);
    EXPECT_NEAR(line->start.longitude, 8, 1e-12);
    EXPECT_NEAR(line->end.longitude, 8, 1e-12);
    EXPECT_LT(line->start.latitude, 47);
    EXPECT_GT(line->end.latitude, 47);
}

} // namespace
} // namespace korvanta
