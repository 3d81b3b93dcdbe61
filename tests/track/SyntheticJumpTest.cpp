#include "datagen/SyntheticJump.h"

#include "track/FlySightReader.h"
#include "track/JumpStatistics.h"
#include "track/PhaseDetection.h"
#include "track/QuickScan.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace korvanta {
namespace {

using datagen::makeSyntheticJump;

std::ptrdiff_t startOf(const std::vector<JumpPhaseRange> &ranges, JumpPhase phase) {
    for (const JumpPhaseRange &range : ranges)
        if (range.phase == phase) return range.startIndex;
    return -1;
}

TEST(SyntheticJump, IsSplitWhereTheFlightChanges) {
    for (auto [count, fraction] : {std::pair{4000, 0.5}, {18000, 0.7}}) {
        const auto jump = makeSyntheticJump(count, fraction, 3);
        const auto &known = jump.boundaries;
        const auto ranges = detectPhases(jump.samples);
        ASSERT_EQ(ranges.size(), 5u) << count;
        EXPECT_EQ(ranges.front().startIndex, known.firstAccurateFix);
        // The exit is where the five-sample mean passes 20 m/s: after leaving the aircraft, and no
        // later than the first sample that fast.
        const auto exit = startOf(ranges, JumpPhase::freefall);
        EXPECT_GT(exit, known.exit);
        EXPECT_LE(exit, known.firstFreefallRow);
        const auto pitch = startOf(ranges, JumpPhase::deployment);
        EXPECT_GE(pitch, known.pitch);
        EXPECT_LE(pitch, known.pitch + 4);
        EXPECT_NEAR(startOf(ranges, JumpPhase::canopy), known.canopy, 3);
        EXPECT_NEAR(startOf(ranges, JumpPhase::ground), known.landing, 3);
        EXPECT_EQ(ranges.back().endIndex, count - 1);
    }
}

TEST(SyntheticJump, HasTheFiguresOfABellyJump) {
    const auto jump = makeSyntheticJump(6000, 0.6);
    const auto statistics = computeStatistics(jump.samples, detectPhases(jump.samples));
    ASSERT_TRUE(statistics);
    EXPECT_NEAR(statistics->exitAltitude, 4000, 150);
    EXPECT_NEAR(statistics->groundElevation, 120, 1);
    EXPECT_NEAR(statistics->pitchAltitude - statistics->groundElevation, 1500, 150);
    EXPECT_NEAR(statistics->maxFreefallSpeed, 53, 1);
    EXPECT_GT(statistics->avgFreefallSpeed, 40);
    // The aircraft's 40 m/s, faded to about 26 m/s by the time the fall passes 20 m/s.
    EXPECT_NEAR(statistics->maxHorizontalSpeed, 26, 2);
    EXPECT_NEAR(statistics->freefallDuration, 50, 2); // from the exit through the opening
    EXPECT_NEAR(statistics->canopyDuration, 243, 2);
    EXPECT_NEAR(statistics->maxGlideRatio, 5, 1); // 10 m/s forward, 2 m/s down at the opening surge
    EXPECT_DOUBLE_EQ(statistics->totalDuration, 5999 * 0.2);
}

TEST(SyntheticJump, IsReproducibleFromItsSeed) {
    const auto text = [](std::uint32_t seed) {
        return datagen::plainLayoutText(makeSyntheticJump(3000, 0.3, seed).samples);
    };
    EXPECT_EQ(text(5), text(5));
    EXPECT_NE(text(5), text(6));
}

TEST(SyntheticJump, RefusesAJumpThatDoesNotFit) {
    EXPECT_THROW(makeSyntheticJump(1000, 0.5), std::invalid_argument);  // no room after the exit
    EXPECT_THROW(makeSyntheticJump(3000, 0.01), std::invalid_argument); // no room before it
}

// Both texts read back as the same jump, with its first freefall row where it was asked for.
TEST(SyntheticJump, TextsOfBothLayoutsReadBackAsTheJump) {
    const auto jump = makeSyntheticJump(6000, 0.7);
    const auto &first = jump.samples[jump.boundaries.firstFreefallRow];
    ASSERT_EQ(jump.boundaries.firstFreefallRow, 4200);
    for (const std::string &text :
         {datagen::plainLayoutText(jump.samples), datagen::taggedLayoutText(jump.samples)}) {
        const FlySightFile file = parseFlySightFile(text, "synthetic");
        ASSERT_EQ(file.dataPoints.size(), jump.samples.size());
        for (std::size_t i = 0; i < file.dataPoints.size(); i += 97) {
            EXPECT_EQ(file.dataPoints[i].time, jump.samples[i].time);
            EXPECT_NEAR(file.dataPoints[i].altitudeMSL, jump.samples[i].altitudeMSL, 0.0005);
            EXPECT_NEAR(file.dataPoints[i].velocityDown, jump.samples[i].velocityDown, 0.005);
            EXPECT_NEAR(file.dataPoints[i].coordinate.latitude, jump.samples[i].coordinate.latitude, 1e-7);
            EXPECT_EQ(file.dataPoints[i].numSatellites, jump.samples[i].numSatellites);
        }
        const JumpDates dates = scanJumpDates(text);
        EXPECT_EQ(dates.jumpDate, jump.samples.front().time);
        EXPECT_EQ(dates.freefallDate, first.time);
    }
}

} // namespace
} // namespace korvanta
