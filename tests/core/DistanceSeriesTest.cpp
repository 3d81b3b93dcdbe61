#include "TrackFixture.h"
#include "core/HaversineDistance.h"
#include "core/HorizontalDistanceSeries.h"
#include "core/MedianFiltered.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <random>

namespace korvanta {
namespace {

using testing::sampleAt;
using testing::trackOf;

TEST(HaversineDistance, GroundDistanceOnTheSphere) {
    const double quarterCircle = earthDiameter * std::numbers::pi / 4;
    const std::tuple<Coordinate, Coordinate, double> cases[] = {
        {{47.1, 8.2}, {47.1, 8.2}, 0},
        {{0, 0}, {1, 0}, earthDiameter * std::numbers::pi / 360},
        {{0, 0}, {0, 90}, quarterCircle},
        {{90, 0}, {0, 123}, quarterCircle},
        {{0, 0}, {0, 180}, 2 * quarterCircle},
        // Antipodes off the axes, where rounding can take √a above 1.
        {{45, 10}, {-45, -170}, 2 * quarterCircle},
        {{33.3, -117.7}, {-33.3, 62.3}, 2 * quarterCircle},
    };
    for (const auto &[a, b, want] : cases) {
        EXPECT_NEAR(haversineDistance(a, b), want, 1e-3) << a.latitude << "," << a.longitude;
        EXPECT_NEAR(haversineDistance(prepareCoordinate(a), prepareCoordinate(b)), want, 1e-3) << "prepared";
    }
}

JumpPhaseRange range(JumpPhase phase, std::ptrdiff_t start, std::ptrdiff_t end) {
    return JumpPhaseRange{Uuid::random(), phase, start, end};
}

// Samples heading north, 0.001 degrees of latitude apart.
std::vector<FlySightDataPoint> northbound(std::size_t count) {
    std::vector<FlySightDataPoint> samples;
    for (std::size_t i = 0; i < count; ++i)
        samples.push_back(sampleAt({47 + 0.001 * static_cast<double>(i), 8}));
    return samples;
}

TEST(HorizontalDistanceSeries, CountsFromTheStartOfFreefall) {
    const auto samples = northbound(6);
    const JumpTrack track = trackOf(samples, testing::everyFifthSecond(6),
                                    {range(JumpPhase::aircraft, 0, 2), range(JumpPhase::freefall, 2, 5)});
    const HorizontalDistanceSeriesData data = horizontalDistanceSeries(track, true);

    ASSERT_EQ(data.traveled.size(), 6u);
    ASSERT_EQ(data.fromExit.size(), 6u);
    for (std::size_t i = 0; i <= 2; ++i) {
        EXPECT_EQ(data.traveled[i].value, 0) << i;
        EXPECT_EQ(data.fromExit[i].value, 0) << i;
    }
    const double step = haversineDistance(samples[2].coordinate, samples[3].coordinate);
    EXPECT_NEAR(data.fromExit[3].value, step, 1e-6);
    EXPECT_NEAR(data.traveled[3].value, step, 1e-6);
    EXPECT_NEAR(data.traveled[5].value, 3 * step, 1e-6);
    EXPECT_NEAR(data.fromExit[5].value, haversineDistance(samples[2].coordinate, samples[5].coordinate),
                1e-6);
    EXPECT_EQ(data.traveled[4].id, 4);
    EXPECT_EQ(data.traveled[4].seconds, 0.8);

    const HorizontalDistanceSeriesData feet = horizontalDistanceSeries(track, false);
    EXPECT_DOUBLE_EQ(feet.traveled[5].value, data.traveled[5].value * 3.28084);
    EXPECT_DOUBLE_EQ(feet.fromExit[5].value, data.fromExit[5].value * 3.28084);
}

TEST(HorizontalDistanceSeries, WithoutFreefallEverySampleAfterTheFirstCounts) {
    const auto samples = northbound(3);
    const JumpTrack track = trackOf(samples, {0, 1, 2}, {range(JumpPhase::aircraft, 0, 2)});
    const HorizontalDistanceSeriesData data = horizontalDistanceSeries(track, true);
    EXPECT_EQ(data.traveled[0].value, 0);
    EXPECT_EQ(data.fromExit[0].value, 0);
    EXPECT_GT(data.traveled[1].value, 0);
    EXPECT_NEAR(data.fromExit[2].value, haversineDistance(samples[0].coordinate, samples[2].coordinate),
                1e-6);
}

TEST(HorizontalDistanceSeries, ExitIndexStaysWithinTheSamples) {
    const auto samples = northbound(4);
    EXPECT_EQ(exitIndex(trackOf(samples, {0, 1, 2, 3}, {range(JumpPhase::freefall, -3, 2)})), 0u);
    EXPECT_EQ(exitIndex(trackOf(samples, {0, 1, 2, 3}, {range(JumpPhase::freefall, 9, 12)})), 3u);
    EXPECT_EQ(exitIndex(trackOf({}, {}, {range(JumpPhase::freefall, 1, 2)})), 0u);

    const HorizontalDistanceSeriesData empty = horizontalDistanceSeries(trackOf({}, {}), true);
    EXPECT_TRUE(empty.traveled.empty());
    EXPECT_TRUE(empty.fromExit.empty());
}

TEST(HorizontalDistanceSeries, ASampleWithoutAPositionDoesNotVoidTheSum) {
    auto samples = northbound(4);
    samples[2].coordinate.latitude = std::numeric_limits<double>::quiet_NaN();
    const HorizontalDistanceSeriesData data = horizontalDistanceSeries(trackOf(samples, {0, 1, 2, 3}), true);
    EXPECT_TRUE(std::isnan(data.fromExit[2].value));
    EXPECT_DOUBLE_EQ(data.traveled[2].value, data.traveled[1].value);
    EXPECT_DOUBLE_EQ(data.traveled[3].value, data.traveled[1].value);
}

std::vector<ChartPoint> pointsWithValues(std::vector<double> values) {
    std::vector<ChartPoint> points;
    for (std::size_t i = 0; i < values.size(); ++i) {
        points.push_back({static_cast<std::int64_t>(i * 2), static_cast<double>(i) * 0.4, values[i]});
    }
    return points;
}

std::vector<double> valuesOf(const std::vector<ChartPoint> &points) {
    std::vector<double> values;
    for (const ChartPoint &point : points) values.push_back(point.value);
    return values;
}

TEST(MedianFiltered, MedianOfNeighboursWithShorterWindowsAtTheEnds) {
    const std::pair<std::vector<double>, std::vector<double>> cases[] = {
        {{1, 9, 2, 8, 3}, {2, 8, 3, 8, 3}}, // windows {1,9,2}, {1,9,2,8}, {1,9,2,8,3}, {9,2,8,3}, {2,8,3}
        {{4, 1, 3, 2}, {4, 1, 3, 2}},       // fewer points than the window: unchanged
        {{5, 5, 50, 5, 5, 5}, {5, 5, 5, 5, 5, 5}},
        {{}, {}},
    };
    for (const auto &[input, want] : cases) {
        EXPECT_EQ(valuesOf(medianFiltered(pointsWithValues(input), 5)), want) << input.size();
    }
}

TEST(MedianFiltered, MatchesTheMedianOfEachSortedWindow) {
    std::mt19937 random(5);
    std::uniform_int_distribution<int> value(0, 9); // repeats are likely
    for (int window : {3, 4, 5, 7}) {
        std::vector<double> input(40);
        for (double &v : input) v = value(random);
        const auto filtered = valuesOf(medianFiltered(pointsWithValues(input), window));
        for (std::size_t i = 0; i < input.size(); ++i) {
            const std::size_t half = static_cast<std::size_t>(window) / 2;
            std::vector<double> neighbours(
                input.begin() + static_cast<std::ptrdiff_t>(i >= half ? i - half : 0),
                input.begin() + static_cast<std::ptrdiff_t>(std::min(i + half + 1, input.size())));
            std::ranges::sort(neighbours);
            ASSERT_EQ(filtered[i], neighbours[neighbours.size() / 2])
                << "window " << window << " point " << i;
        }
    }
}

TEST(MedianFiltered, FiveValuesInEveryOrderGiveTheirMiddleOne) {
    // The full windows of five take a sorting network: every order of five values, repeats included.
    for (const std::vector<double> &sortedValues :
         {std::vector<double>{1, 2, 3, 4, 5}, {1, 1, 2, 2, 3}, {-1, 4, 4, 4, 9}, {0, 0, 0, 1, 1}}) {
        std::vector<double> order = sortedValues;
        do {
            ASSERT_EQ(medianFiltered(pointsWithValues(order), 5)[2].value, sortedValues[2])
                << order[0] << order[1] << order[2] << order[3] << order[4];
        } while (std::ranges::next_permutation(order).found);
    }
}

TEST(MedianFiltered, KeepsIdsAndSecondsAndCopesWithNaN) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto filtered = medianFiltered(pointsWithValues({1, nan, 2, 3, 4, 5}), 5);
    ASSERT_EQ(filtered.size(), 6u);
    EXPECT_EQ(filtered[3].id, 6);
    EXPECT_EQ(filtered[3].seconds, 3 * 0.4);
    // NaN ranks above the numbers: {1, NaN, 2} gives 2.
    EXPECT_EQ(valuesOf(filtered), (std::vector<double>{2, 3, 3, 4, 4, 4}));
}

} // namespace
} // namespace korvanta
