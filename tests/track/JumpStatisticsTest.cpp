#include "track/JumpStatistics.h"

#include <cmath>
#include <gtest/gtest.h>
#include <tuple>

namespace korvanta {
namespace {

constexpr std::int64_t tenOClock = 1'700'000'000'000'000; // microseconds

// Sample i: 0.2 s after the one before, altitude 4000 − 10 i, falling at i m/s, 5 m/s horizontally.
std::vector<FlySightDataPoint> descendingSamples(int count) {
    std::vector<FlySightDataPoint> samples(count);
    for (int i = 0; i < count; ++i) {
        samples[i].time.microseconds = tenOClock + i * 200'000;
        samples[i].altitudeMSL = 4000 - 10.0 * i;
        samples[i].velocityDown = i;
        samples[i].velocityNorth = 3;
        samples[i].velocityEast = 4;
    }
    return samples;
}

JumpPhaseRange range(JumpPhase phase, std::ptrdiff_t start, std::ptrdiff_t end) {
    return {Uuid::random(), phase, start, end};
}

TEST(JumpStatistics, AllPhasesPresent) {
    auto samples = descendingSamples(20);
    samples[8].velocityDown = 50;  // the fastest fall is not the last
    samples[6].velocityNorth = 30; // 50 m/s horizontally, inside the freefall window
    samples[6].velocityEast = 40;
    samples[15].velocityNorth = 60; // 100 m/s horizontally, under canopy: outside the freefall window
    samples[15].velocityEast = 80;
    const std::vector<JumpPhaseRange> phases = {
        range(JumpPhase::aircraft, 0, 4),
        range(JumpPhase::freefall, 4, 10),
        range(JumpPhase::deployment, 10, 13),
        range(JumpPhase::canopy, 13, 17),
        range(JumpPhase::ground, 17, 19),
        range(JumpPhase::freefall, 0, 19)}; // only the first of a phase counts

    const auto statistics = computeStatistics(samples, phases);
    ASSERT_TRUE(statistics);
    EXPECT_EQ(statistics->exitAltitude, 3960);
    EXPECT_EQ(statistics->pitchAltitude, 3900);
    EXPECT_EQ(statistics->deploymentAltitude, 3870);
    EXPECT_EQ(statistics->landingAltitude, 3830);
    EXPECT_EQ(statistics->groundElevation, 3830);
    EXPECT_EQ(statistics->maxFreefallSpeed, 50);
    EXPECT_DOUBLE_EQ(statistics->avgFreefallSpeed, (4 + 5 + 6 + 7 + 50 + 9 + 10 + 11 + 12 + 13) / 10.0);
    EXPECT_EQ(statistics->maxHorizontalSpeed, 50);
    EXPECT_DOUBLE_EQ(statistics->deploymentSpeed, std::sqrt(125.0));
    EXPECT_DOUBLE_EQ(statistics->freefallDuration, 1.8);
    EXPECT_DOUBLE_EQ(statistics->canopyDuration, 0.8);
    EXPECT_DOUBLE_EQ(statistics->totalDuration, 3.8);
    EXPECT_DOUBLE_EQ(statistics->maxGlideRatio, 100.0 / 15);
    EXPECT_EQ(statistics->pitchIndex, 10);
}

TEST(JumpStatistics, WithoutSamplesThereAreNone) {
    EXPECT_FALSE(computeStatistics({}, {}));
}

TEST(JumpStatistics, WithoutRangesOnlyTheWholeTrackFiguresAreSet) {
    const auto samples = descendingSamples(10);
    const auto statistics = computeStatistics(samples, {});
    ASSERT_TRUE(statistics);
    EXPECT_EQ(statistics->exitAltitude, 4000);
    EXPECT_EQ(statistics->landingAltitude, 3910);
    EXPECT_EQ(statistics->groundElevation, 3910);
    EXPECT_DOUBLE_EQ(statistics->totalDuration, 1.8);
    EXPECT_FALSE(statistics->pitchIndex);
    for (double zero :
         {statistics->pitchAltitude, statistics->deploymentAltitude, statistics->maxFreefallSpeed,
          statistics->avgFreefallSpeed, statistics->maxHorizontalSpeed, statistics->deploymentSpeed,
          statistics->freefallDuration, statistics->canopyDuration, statistics->maxGlideRatio})
        EXPECT_EQ(zero, 0);
}

TEST(JumpStatistics, AircraftOnlyExitsAtItsHighestSample) {
    auto samples = descendingSamples(12);
    samples[3].altitudeMSL = 4500;
    const auto statistics = computeStatistics(samples, std::vector{range(JumpPhase::aircraft, 1, 7)});
    ASSERT_TRUE(statistics);
    EXPECT_EQ(statistics->exitAltitude, 4500);
    EXPECT_EQ(statistics->landingAltitude, 3890);
}

TEST(JumpStatistics, FreefallWithoutDeploymentEndsTheWindowAtThePitch) {
    const auto samples = descendingSamples(13);
    const std::vector<JumpPhaseRange> phases = {
        range(JumpPhase::aircraft, 0, 3), range(JumpPhase::freefall, 3, 8), range(JumpPhase::canopy, 8, 12)};
    const auto statistics = computeStatistics(samples, phases);
    ASSERT_TRUE(statistics);
    EXPECT_EQ(statistics->exitAltitude, 3970);
    EXPECT_EQ(statistics->pitchAltitude, 3920);
    EXPECT_EQ(statistics->deploymentAltitude, 3920);
    EXPECT_EQ(statistics->maxFreefallSpeed, 8);
    EXPECT_DOUBLE_EQ(statistics->avgFreefallSpeed, 5.5);
    EXPECT_DOUBLE_EQ(statistics->freefallDuration, 1.0);
    EXPECT_EQ(statistics->deploymentSpeed, 0);
    EXPECT_FALSE(statistics->pitchIndex);
}

TEST(JumpStatistics, DeploymentWithoutFreefallHasNoFreefallFigures) {
    const auto samples = descendingSamples(13);
    const std::vector<JumpPhaseRange> phases = {range(JumpPhase::aircraft, 0, 3),
                                                range(JumpPhase::deployment, 3, 6),
                                                range(JumpPhase::canopy, 6, 12)};
    const auto statistics = computeStatistics(samples, phases);
    ASSERT_TRUE(statistics);
    EXPECT_EQ(statistics->exitAltitude, 4000); // the aircraft's highest sample
    EXPECT_EQ(statistics->pitchAltitude, 3970);
    EXPECT_DOUBLE_EQ(statistics->deploymentSpeed, std::sqrt(34.0));
    EXPECT_EQ(statistics->pitchIndex, 3);
    for (double zero :
         {statistics->deploymentAltitude, statistics->maxFreefallSpeed, statistics->avgFreefallSpeed,
          statistics->maxHorizontalSpeed, statistics->freefallDuration})
        EXPECT_EQ(zero, 0);
}

TEST(JumpStatistics, GlideRatioCountsOnlyClearDescent) {
    const std::tuple<double, double, double> cases[] = {
        // down speed, north speed, best glide ratio
        {0.5, 12, 0},   {0.6, 12, 20},  {-0.6, 12, 20}, // climbing in lift counts by its size
        {0.4, 1000, 0}, {0.6, 60, 100},                 // not capped
    };
    for (auto [down, north, want] : cases) {
        auto samples = descendingSamples(4);
        for (auto &sample : samples) {
            sample.velocityDown = 100; // ratio 0.05 elsewhere
            sample.velocityNorth = 5;
            sample.velocityEast = 0;
        }
        samples[2].velocityDown = down;
        samples[2].velocityNorth = north;
        const auto statistics = computeStatistics(samples, std::vector{range(JumpPhase::canopy, 1, 3)});
        ASSERT_TRUE(statistics);
        EXPECT_DOUBLE_EQ(statistics->maxGlideRatio, std::max(want, 0.05)) << down << " " << north;
    }
}

TEST(JumpStatistics, RangesOutsideTheSamplesAreIgnored) {
    const auto samples = descendingSamples(10);
    const std::vector<JumpPhaseRange> phases = {
        range(JumpPhase::freefall, 5, 10), range(JumpPhase::canopy, -1, 3), range(JumpPhase::ground, 6, 4)};
    const auto statistics = computeStatistics(samples, phases);
    ASSERT_TRUE(statistics);
    EXPECT_EQ(statistics->exitAltitude, 4000);
    EXPECT_EQ(statistics->maxFreefallSpeed, 0);
    EXPECT_EQ(statistics->canopyDuration, 0);
    EXPECT_EQ(statistics->landingAltitude, 3910);
}

TEST(ElapsedTimes, AreExactSecondsSinceTheFirstSample) {
    std::vector<FlySightDataPoint> samples(4);
    const std::int64_t offsets[] = {0, 200'000, 1'000'000, -400'000};
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i].time.microseconds = tenOClock + offsets[i];
    EXPECT_EQ(elapsedTimes(samples), (std::vector<double>{0, 0.2, 1.0, -0.4}));
    EXPECT_TRUE(elapsedTimes({}).empty());
}

} // namespace
} // namespace korvanta
