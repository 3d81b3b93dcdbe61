#include "track/PhaseDetection.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <random>
#include <tuple>

namespace korvanta {

// Internal linkage: other test files may print phases their own way.
static void PrintTo(JumpPhase phase, std::ostream *out) {
    *out << rawText(phase);
}

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

using Phases = std::vector<std::tuple<JumpPhase, std::ptrdiff_t, std::ptrdiff_t>>;

Phases phasesOf(const std::vector<FlySightDataPoint> &samples) {
    Phases phases;
    for (const JumpPhaseRange &range : detectPhases(samples))
        phases.emplace_back(range.phase, range.startIndex, range.endIndex);
    return phases;
}

// Samples falling straight down at the given speeds, at 3000 m, with a good vertical fix.
std::vector<FlySightDataPoint> fallingAt(const std::vector<std::pair<double, int>> &speedRuns) {
    std::vector<FlySightDataPoint> samples;
    for (auto [speed, count] : speedRuns) {
        for (int i = 0; i < count; ++i) {
            FlySightDataPoint sample;
            sample.time.microseconds = std::ssize(samples) * 200'000;
            sample.altitudeMSL = 3000;
            sample.velocityDown = speed;
            sample.verticalAccuracy = 5;
            samples.push_back(sample);
        }
    }
    return samples;
}

// The fall passes 20 m/s (as a five-sample mean) at 9 while the sample there is still slow, so the
// pitch test succeeds at the exit itself; the slowest opening sample is 24 and slow flight starts at 41.
std::vector<std::pair<double, int>> exitEqualsPitchRuns() {
    return {{5, 10}, {30, 5}, {60, 3}, {30, 3}, {3, 3}, {1, 3}, {3, 14}};
}

TEST(JumpPhaseText, RawTextsRoundTripAndAreCaseSensitive) {
    const char *texts[] = {"Aircraft", "Freefall", "Deployment", "Canopy", "Ground"};
    for (std::size_t i = 0; i < allJumpPhases.size(); ++i) {
        EXPECT_EQ(rawText(allJumpPhases[i]), texts[i]);
        EXPECT_EQ(jumpPhaseFromRawText(texts[i]), allJumpPhases[i]);
    }
    for (const char *text : {"aircraft", "FREEFALL", "Canopy ", ""})
        EXPECT_EQ(jumpPhaseFromRawText(text), std::nullopt) << text;
}

TEST(MedianFilter, CentredWindowsShortenAtTheEnds) {
    struct Case {
        std::vector<double> values;
        int width;
        std::vector<double> want;
    };
    const Case cases[] = {
        {{1, 9, 2, 8, 3}, 5, {2, 8, 3, 8, 3}},
        {{1, 9, 2, 8, 3}, 4, {2, 8, 3, 8, 3}}, // width 4 is half-width 2 as well
        {{1, 9, 2, 8, 3}, 2, {9, 2, 8, 3, 8}}, // three values, or two (the upper) at the ends
        {{1, 9, 2, 8, 3}, 1, {1, 9, 2, 8, 3}},
        {{1, 9, 2, 8, 3}, -3, {1, 9, 2, 8, 3}},
        {{7}, 5, {7}},
        {{4, 1}, 5, {4, 4}},
        {std::vector<double>{}, 5, std::vector<double>{}},
    };
    for (const auto &[values, width, want] : cases)
        EXPECT_EQ(medianFilteredValues(values, width), want) << "width " << width << ", " << values.size();
}

TEST(MedianFilter, NanSortsAboveEveryNumber) {
    const std::vector<double> filtered = medianFilteredValues(std::vector<double>{1, nan, 3, nan, nan}, 5);
    ASSERT_EQ(filtered.size(), 5u);
    EXPECT_EQ(filtered[0], 3); // 1, 3, NaN
    for (std::size_t i = 1; i < filtered.size(); ++i) EXPECT_TRUE(std::isnan(filtered[i])) << i;

    const std::vector<double> inf = medianFilteredValues(std::vector<double>{nan, -INFINITY, 2}, 5);
    EXPECT_EQ(inf, (std::vector<double>{2, 2, 2}));
}

// Full windows take a shortcut; every arrangement of five values (with repeats and NaN) must still give
// the middle of the sorted five.
TEST(MedianFilter, FullWindowsGiveTheMiddleOfTheSortedValues) {
    const double choices[] = {-1, 0, 2, INFINITY, nan};
    const auto nanLast = [](double a, double b) { return a < b || (std::isnan(b) && !std::isnan(a)); };
    for (int code = 0; code < 5 * 5 * 5 * 5 * 5; ++code) {
        std::vector<double> values;
        for (int rest = code, k = 0; k < 5; ++k, rest /= 5) values.push_back(choices[rest % 5]);
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end(), nanLast);
        const double median = medianFilteredValues(values, 5)[2];
        if (std::isnan(sorted[2]))
            EXPECT_TRUE(std::isnan(median)) << code;
        else
            EXPECT_EQ(median, sorted[2]) << code;
    }
}

TEST(PhaseDetection, TenSamplesGiveNoRangesElevenAreAnalysed) {
    for (int count : {10, 11}) {
        auto samples = fallingAt({{0, count}});
        for (int i = 0; i < count; ++i) samples[i].altitudeMSL = 1000 + i; // still climbing at the end
        const Phases want = count == 10 ? Phases{} : Phases{{JumpPhase::aircraft, 0, 10}};
        EXPECT_EQ(phasesOf(samples), want) << count;
    }
}

TEST(PhaseDetection, ExitEqualToPitchDropsTheFreefallRange) {
    auto runs = exitEqualsPitchRuns();
    runs.push_back({0, 25});
    EXPECT_EQ(phasesOf(fallingAt(runs)), (Phases{{JumpPhase::aircraft, 0, 9},
                                                 {JumpPhase::deployment, 9, 24},
                                                 {JumpPhase::canopy, 24, 41},
                                                 {JumpPhase::ground, 41, 65}}));
}

TEST(PhaseDetection, WithoutAPitchTheFreefallEndsAtTheDeploymentStart) {
    auto samples = fallingAt({{40, 10}, {5, 10}, {0, 30}});
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i].altitudeMSL = 3000 - double(i);
    // Falling from the first sample: the exit is the peak, and no sample before the deployment start
    // is slower than the fall, so pitch, deployment start and canopy start coincide.
    EXPECT_EQ(
        phasesOf(samples),
        (Phases{{JumpPhase::freefall, 0, 10}, {JumpPhase::canopy, 10, 20}, {JumpPhase::ground, 20, 49}}));
}

TEST(PhaseDetection, NeverFallingFastPutsTheExitAtThePeak) {
    auto samples = fallingAt({{0, 40}});
    for (int i = 0; i < 40; ++i) samples[i].altitudeMSL = 3000 - std::abs(i - 15);
    // The steady-fall walk back from the end then places a pitch 10 samples before the end.
    EXPECT_EQ(phasesOf(samples), (Phases{{JumpPhase::aircraft, 0, 15},
                                         {JumpPhase::freefall, 15, 30},
                                         {JumpPhase::deployment, 30, 39}}));
}

TEST(PhaseDetection, StartIsTheFirstSampleWithAUsableVerticalFix) {
    const std::pair<std::vector<double>, std::ptrdiff_t> cases[] = {
        {{0, 10, 12}, 3},  // 0 and 10 are not usable
        {{50, 9.9, 5}, 1}, // just below 10
        {{-1, 5, 5}, 1},
    };
    for (const auto &[accuracies, wantStart] : cases) {
        auto samples = fallingAt(exitEqualsPitchRuns());
        for (std::size_t i = 0; i < accuracies.size(); ++i) samples[i].verticalAccuracy = accuracies[i];
        EXPECT_EQ(detectPhases(samples).front().startIndex, wantStart) << accuracies[0];
    }
    auto withoutColumn = fallingAt(exitEqualsPitchRuns());
    for (auto &sample : withoutColumn) sample.verticalAccuracy = 0;
    EXPECT_EQ(detectPhases(withoutColumn).front().startIndex, 0);
}

TEST(PhaseDetection, LandingNeedsTwentySlowSamplesInARow) {
    // Slow flight after the canopy starts at 41.
    const std::tuple<const char *, std::vector<std::pair<double, int>>, std::ptrdiff_t> cases[] = {
        {"19 slow at the end", {{0, 19}}, 59},
        {"20 slow at the end", {{0, 20}}, 41},
        {"just under 3 m/s", {{2.99, 20}}, 41},
        {"interrupted run", {{0, 19}, {5, 1}, {0, 20}}, 61},
    };
    for (const auto &[name, tail, wantLanding] : cases) {
        auto runs = exitEqualsPitchRuns();
        runs.insert(runs.end(), tail.begin(), tail.end());
        const auto samples = fallingAt(runs);
        const auto ranges = detectPhases(samples);
        const std::ptrdiff_t last = std::ssize(samples) - 1;
        ASSERT_FALSE(ranges.empty()) << name;
        EXPECT_EQ(ranges.back().phase, wantLanding == last ? JumpPhase::canopy : JumpPhase::ground) << name;
        EXPECT_EQ(ranges.back().endIndex, last) << name;
        EXPECT_EQ(ranges.back().phase == JumpPhase::ground ? ranges.back().startIndex : last, wantLanding)
            << name;
    }
}

// Whatever the samples (any count, NaN and infinite speeds), the ranges are ordered, non-empty,
// within the samples and joined at their boundaries. Run under the sanitizers this also shows that
// no window reads outside the samples.
TEST(PhaseDetection, RangesAreWellFormedForAnyInput) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> speed(-10, 70);
    std::uniform_real_distribution<double> altitude(0, 4000);
    std::uniform_int_distribution<int> oddity(0, 30);
    for (int n = 0; n <= 60; ++n) {
        for (int round = 0; round < 20; ++round) {
            std::vector<FlySightDataPoint> samples(n);
            for (auto &sample : samples) {
                sample.velocityDown = speed(random);
                sample.velocityNorth = speed(random) / 4;
                sample.altitudeMSL = altitude(random);
                sample.verticalAccuracy = speed(random) / 4;
                const int odd = oddity(random);
                if (odd == 0) sample.velocityDown = nan;
                if (odd == 1) sample.velocityEast = INFINITY;
                if (odd == 2) sample.altitudeMSL = nan;
            }
            const auto ranges = detectPhases(samples);
            if (n < 11) {
                EXPECT_TRUE(ranges.empty());
            }
            for (std::size_t k = 0; k < ranges.size(); ++k) {
                EXPECT_GE(ranges[k].startIndex, 0);
                EXPECT_LT(ranges[k].startIndex, ranges[k].endIndex);
                EXPECT_LT(ranges[k].endIndex, n);
                if (k > 0) {
                    EXPECT_LT(ranges[k - 1].phase, ranges[k].phase);
                    EXPECT_EQ(ranges[k - 1].endIndex, ranges[k].startIndex);
                }
            }
        }
    }
}

} // namespace
} // namespace korvanta
