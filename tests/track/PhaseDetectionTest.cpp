#include "track/PhaseDetection.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <span>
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

// `count` samples falling at `down` m/s and moving north at `forward` m/s. Runs of three or more samples
// pass the median filter unchanged.
struct SpeedRun {
    double down;
    int count;
    double forward = 0;
};

// Samples at the given speeds, at 3000 m (so the peak is the start), with a good vertical fix.
std::vector<FlySightDataPoint> fallingAt(const std::vector<SpeedRun> &runs) {
    std::vector<FlySightDataPoint> samples;
    for (const SpeedRun &run : runs) {
        for (int i = 0; i < run.count; ++i) {
            FlySightDataPoint sample;
            sample.time.microseconds = std::ssize(samples) * 200'000;
            sample.altitudeMSL = 3000;
            sample.velocityDown = run.down;
            sample.velocityNorth = run.forward;
            sample.verticalAccuracy = 5;
            samples.push_back(sample);
        }
    }
    return samples;
}

// The fall passes 20 m/s (as a five-sample mean) at 9 while the sample there is still slow, so the
// pitch test succeeds at the exit itself; the slowest opening sample is 24 and slow flight starts at 41.
std::vector<SpeedRun> exitEqualsPitchRuns() {
    return {{5, 10}, {30, 5}, {60, 3}, {30, 3}, {3, 3}, {1, 3}, {3, 14}};
}

struct Speed {
    double down;
    double forward = 0;
};

// Level flight (0-9), a fall (10-39), two runs of an opening (40-42 and 43-45), then slow descent from
// 46 on, which is the deployment start. The pitch is 40 when the opening's first sample and the second
// after it are clearly slower than the fall; otherwise the walk back finds the fall steady at 29, pitch 30.
std::vector<SpeedRun> opening(Speed fall, Speed first, Speed second) {
    return {{0, 10},
            {fall.down, 30, fall.forward},
            {first.down, 3, first.forward},
            {second.down, 3, second.forward},
            {5, 30}};
}

struct BoundaryCase {
    const char *what;
    std::vector<SpeedRun> runs;
    std::ptrdiff_t want;
};

void expectBoundary(std::ptrdiff_t PhaseBoundaries::*boundary, std::span<const BoundaryCase> cases) {
    for (const BoundaryCase &check : cases) {
        const std::optional<PhaseBoundaries> at = findPhaseBoundaries(fallingAt(check.runs));
        ASSERT_TRUE(at) << check.what;
        EXPECT_EQ((*at).*boundary, check.want) << check.what;
    }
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
    const std::tuple<const char *, std::vector<SpeedRun>, std::ptrdiff_t> cases[] = {
        {"19 slow at the end", {{0, 19}}, 59},
        {"20 slow at the end", {{0, 20}}, 41},
        {"just under 3 m/s", {{2.99, 20}}, 41},
        {"interrupted run", {{0, 19}, {5, 1}, {0, 20}}, 61},
        {"a sample without a speed interrupts the run", {{0, 10}, {nan, 1}, {0, 9}}, 60},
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

TEST(PhaseBoundaries, ExitIsWhereFiveFilteredSamplesAverageMoreThan20) {
    const BoundaryCase cases[] = {
        {"a mean of exactly 20 is not enough", {{0, 10}, {20, 20}}, 0},
        {"four fast samples average 20 over five", {{0, 10}, {25, 4}, {0, 16}}, 0},
        {"the last window tried starts six before the end", {{0, 27}, {100, 3}}, 24},
        {"one later would average 24", {{0, 27}, {40, 3}}, 0},
        {"one wild fix in the aircraft is filtered out", {{0, 10}, {150, 1}, {0, 9}, {50, 10}}, 18},
    };
    expectBoundary(&PhaseBoundaries::exit, cases);
}

TEST(PhaseBoundaries, ThePeakIsSoughtFromTheStartOn) {
    auto samples = fallingAt({{0, 30}});
    for (int i = 0; i < 30; ++i) samples[i].altitudeMSL = 3000 + (i <= 12 ? i : 24 - i);
    samples[0].altitudeMSL = 9000; // a first fix far off, before the vertical fix is usable
    samples[0].verticalAccuracy = 50;
    const auto at = findPhaseBoundaries(samples);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->start, 1);
    EXPECT_EQ(at->exit, 12); // never falling fast: the exit is the peak
}

// The fall of these tracks passes a five-sample mean of 20 m/s at 8, so the search starts at 18.
TEST(PhaseBoundaries, DeploymentStartIsSlowStaysSlowAndIsWellBelowTheFall) {
    const BoundaryCase cases[] = {
        {"slow from 30", {{0, 10}, {50, 20}, {5, 20}}, 30},
        {"15 m/s is not slow", {{0, 10}, {50, 20}, {15, 5}, {5, 15}}, 35},
        {"not before ten samples after the exit", {{0, 10}, {50, 3}, {5, 30}}, 18},
        {"20 m/s in the tenth sample still stays slow", {{0, 10}, {50, 20}, {5, 9}, {20, 3}, {5, 20}}, 30},
        {"21 m/s in the tenth sample does not", {{0, 10}, {50, 20}, {5, 9}, {21, 3}, {5, 20}}, 42},
        {"21 m/s in the eleventh sample is not looked at",
         {{0, 10}, {50, 20}, {5, 10}, {21, 3}, {5, 20}},
         30},
        {"a vertical drop of exactly 12", {{0, 10}, {26, 20}, {14, 20}}, 30},
        {"a total-speed drop of exactly 10", {{0, 10}, {25, 20}, {9, 20, 12}}, 30},
        {"forward speed keeps the total speed up: never", {{0, 10}, {26, 20}, {5, 20, 22}}, 49},
        {"one fast fix is no drop in total speed: never",
         {{0, 10}, {24, 10}, {24, 1, 32}, {24, 9}, {12, 20, 9}},
         49},
        {"the fall 30 samples back still counts", {{0, 10}, {50, 10}, {16, 29}, {5, 30}}, 49},
        {"the fall 31 samples back does not: never", {{0, 10}, {50, 10}, {16, 30}, {5, 30}}, 79},
        {"slow only from ten before the end: never", {{0, 10}, {50, 30}, {5, 10}}, 49},
        {"slow from eleven before the end", {{0, 10}, {50, 29}, {5, 11}}, 39},
    };
    expectBoundary(&PhaseBoundaries::deploymentStart, cases);
}

TEST(PhaseBoundaries, PitchIsTheFirstClearDropBeforeTheDeploymentStart) {
    const BoundaryCase cases[] = {
        {"a drop of exactly 10 (28 % of 30 is less)", opening({30}, {20}, {20}), 40},
        {"a drop just under 10", opening({30}, {20.1}, {20.1}), 30},
        {"a total-speed drop of exactly 9", opening({30, 16}, {15, 20}, {15, 20}), 40},
        {"a fall at 50 needs a drop of 28 %, 14", opening({50}, {35.7}, {35.7}), 40},
        {"a drop of 13.7 is not enough there", opening({50}, {36.3}, {36.3}), 30},
        {"a total speed of 60 needs a drop of 18 %, 10.8", opening({48, 36}, {30, 38.7}, {30, 38.7}), 40},
        {"a total-speed drop of 10.5 is not enough there", opening({48, 36}, {30, 39.4}, {30, 39.4}), 30},
        {"the sample itself must drop far enough, not only its second", opening({30}, {21}, {15}), 30},
        {"its total speed too", opening({30, 16}, {20, 20}, {15}), 30},
        {"the mean of six vertical speeds must drop", opening({30, 16}, {20}, {25}), 41},
        {"the mean of six total speeds must drop", opening({30, 16}, {20}, {15, 28}), 41},
        {"the sixth value counts in the mean", {{0, 10}, {30, 30}, {20, 5}, {25, 3}, {5, 30}}, 43},
        {"sought back to 35 samples before the deployment start",
         {{0, 10}, {30, 19}, {20, 8}, {30, 28}, {5, 30}},
         30},
        {"not tried within five samples of the exit: the deployment start", {{0, 27}, {100, 3}}, 29},
    };
    expectBoundary(&PhaseBoundaries::pitch, cases);
}

TEST(PhaseBoundaries, WithoutAClearDropThePitchFollowsTheLastSteadyFall) {
    const BoundaryCase cases[] = {
        {"steady where the fall was within 8 m/s of ten samples later", opening({30}, {25}, {18}), 33},
        {"a difference of exactly 8 is not steady", opening({30}, {22, 16}, {18}), 30},
        {"nor a total-speed difference of exactly 6", opening({24, 10}, {20}, {16}), 30},
        // A file that begins during the fall: its first sample is the exit.
        {"the walk reaches the exit", {{21.5, 2}, {60, 9}, {14, 30, 10}}, 1},
        {"without room for it, the pitch is the deployment start", {{21.5, 2}, {60, 8}, {14, 30, 10}}, 10},
    };
    expectBoundary(&PhaseBoundaries::pitch, cases);
}

TEST(PhaseBoundaries, CanopyStartIsTheSlowestDescentFromThePitch) {
    const BoundaryCase cases[] = {
        // The deployment start is 46, the pitch 40.
        {"up to 12 samples after the deployment start",
         {{0, 10}, {50, 30}, {30, 6}, {10, 12}, {4, 1}, {2, 1}, {1, 30}},
         58},
        {"the pitch itself when it is the slowest", {{0, 10}, {50, 30}, {3, 3}, {22, 3}, {10, 30}}, 40},
    };
    expectBoundary(&PhaseBoundaries::canopyStart, cases);

    const BoundaryCase landing[] = {
        {"the landing run is sought from the canopy start",
         {{0, 10}, {50, 30}, {30, 6}, {2.5, 3}, {1, 30}},
         49},
    };
    expectBoundary(&PhaseBoundaries::landing, landing);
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
