#include "core/NearestSampleIndex.h"

#include "TrackFixture.h"
#include "core/JumpTrack.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

namespace korvanta {
namespace {

TEST(NearestSampleIndex, HalvingFindsTheNearestAndTiesGoToTheLaterIndex) {
    const std::vector<double> values{0, 1, 2, 3};
    const std::pair<double, std::size_t> cases[] = {{1.5, 2}, {1.4, 1}, {-5, 0}, {99, 3}, {0.5, 1},
                                                    {2.5, 3}, {3, 3},   {0, 0},  {1, 1}};
    for (auto [target, want] : cases) {
        EXPECT_EQ(nearestSampleIndex(values, target, true), want) << target;
        EXPECT_EQ(nearestSampleIndex(values, target, false), want) << target;
    }
}

TEST(NearestSampleIndex, ShortListsNaNAndInfiniteTargets) {
    const std::vector<double> single{7};
    const std::vector<double> values{0, 1, 2};
    const double infinity = std::numeric_limits<double>::infinity();
    for (bool ascending : {true, false}) {
        EXPECT_EQ(nearestSampleIndex({}, 3, ascending), 0u);
        EXPECT_EQ(nearestSampleIndex(single, -100, ascending), 0u);
        EXPECT_EQ(nearestSampleIndex(single, 100, ascending), 0u);
        EXPECT_EQ(nearestSampleIndex(values, std::numeric_limits<double>::quiet_NaN(), ascending), 0u);
        // Above every value is the last index, however far above.
        EXPECT_EQ(nearestSampleIndex(values, infinity, ascending), 2u);
        EXPECT_EQ(nearestSampleIndex(values, -infinity, ascending), 0u);
    }
    const std::vector<double> jumpedBack{1, 5, 0, 3};
    EXPECT_EQ(nearestSampleIndex(jumpedBack, infinity, false), 1u);
    EXPECT_EQ(nearestSampleIndex(jumpedBack, -infinity, false), 2u);
    NearestSampleFinder finder(jumpedBack, false);
    EXPECT_EQ(finder.nearest(infinity), 1u);
    EXPECT_EQ(finder.nearest(-infinity), 2u);
}

TEST(NearestSampleIndex, SharedTimesAreSearchedByHalving) {
    // Two samples at 1 s: the halving search lands on the first of them from below and weighs it against
    // its neighbour; a whole search would take the later one.
    const std::vector<double> values{0, 1, 1, 2};
    const JumpTrack track = testing::trackOf(std::vector<FlySightDataPoint>(4), values);
    const std::pair<double, std::size_t> cases[] = {{0.8, 1}, {1, 1}, {1.2, 2}, {1.5, 3}, {0.5, 1}};
    for (auto [target, want] : cases) {
        EXPECT_EQ(nearestSampleIndex(values, target, true), want) << target;
        EXPECT_EQ(nearestSampleIndex(track, target), want) << target;
        NearestSampleFinder finder(values, true);
        EXPECT_EQ(finder.nearest(target), want) << target;
    }
}

TEST(NearestSampleIndex, UnsortedListsAreSearchedWhole) {
    // The clock jumped back after sample 2.
    const std::vector<double> values{0, 1, 2, 0.5, 1.5, 2.5};
    const std::pair<double, std::size_t> cases[] = {{0.45, 3}, {1.6, 4}, {2.4, 5},
                                                    {1.25, 4}, {-1, 0},  {9, 5}};
    for (auto [target, want] : cases) EXPECT_EQ(nearestSampleIndex(values, target, false), want) << target;
}

TEST(NearestSampleIndex, BothSearchesAgreeOnAscendingLists) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> step(0.01, 1.0);
    std::vector<double> values{-3};
    for (int i = 0; i < 200; ++i)
        values.push_back(values.back() + std::max(0.1, std::round(step(random) * 10) / 10));
    for (double target = -5; target < values.back() + 2; target += 0.05) {
        ASSERT_EQ(nearestSampleIndex(values, target, true), nearestSampleIndex(values, target, false))
            << target;
    }
}

TEST(NearestSampleFinder, AgreesWithTheHalvingSearchInAnyOrderOfQuestions) {
    std::vector<double> values;
    for (int i = 0; i < 300; ++i) {
        values.push_back(i * 0.2 - 30 + (i > 150 ? 7 : 0));
        if (i % 7 == 0) values.push_back(values.back()); // samples sharing a time
    }
    std::mt19937 random(3);
    std::uniform_real_distribution<double> anywhere(-40, 60);
    NearestSampleFinder finder(values, true);
    for (int i = 0; i < 2000; ++i) {
        // Mostly ascending questions, as a track's times ask them, with jumps in between.
        const double target = i % 50 == 0 ? anywhere(random) : i * 0.05 - 35;
        ASSERT_EQ(finder.nearest(target), nearestSampleIndex(values, target, true)) << target;
    }
}

TEST(NearestSampleFinder, AgreesWithTheWholeSearchOnUnsortedListsWithRepeats) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> tenths(-20, 20);
    for (int list = 0; list < 50; ++list) {
        std::vector<double> values;
        for (int i = 0; i < 1 + list % 13; ++i) values.push_back(tenths(random) / 10.0);
        NearestSampleFinder finder(values, false);
        for (int target = -25; target <= 25; ++target) {
            ASSERT_EQ(finder.nearest(target / 10.0 + 0.05),
                      nearestSampleIndex(values, target / 10.0 + 0.05, false));
            ASSERT_EQ(finder.nearest(target / 10.0), nearestSampleIndex(values, target / 10.0, false));
        }
    }
}

} // namespace
} // namespace korvanta
