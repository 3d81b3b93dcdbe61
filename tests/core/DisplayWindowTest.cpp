#include "core/DisplayWindow.h"

#include "TrackFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace korvanta {
namespace {

using testing::everyFifthSecond;
using testing::sampleAt;
using testing::trackOf;

JumpTrack trackTimedAt(std::vector<double> elapsed) {
    std::vector<FlySightDataPoint> samples(elapsed.size(), sampleAt({47, 8}));
    return trackOf(std::move(samples), std::move(elapsed));
}

TEST(FullTimeRange, SpansThePrimaryTrack) {
    EXPECT_EQ(fullTimeRange({}), (ClosedRange{0, 1}));
    EXPECT_EQ(fullTimeRange(std::vector{trackOf({}, {})}), (ClosedRange{0, 1}));

    const std::vector tracks{trackTimedAt(everyFifthSecond(601)), trackTimedAt({-50, 500})};
    const ClosedRange whole = fullTimeRange(tracks);
    EXPECT_EQ(whole.lo, 0);
    EXPECT_DOUBLE_EQ(whole.hi, 120.0);
    EXPECT_TRUE(whole.contains(whole.hi));
    EXPECT_TRUE(whole.contains(0));
    EXPECT_FALSE(whole.contains(-0.001));

    EXPECT_EQ(fullTimeRange(std::vector{trackTimedAt({3})}), (ClosedRange{3, 3}));
    // A clock that jumped back leaves the last second before the first: still a valid window.
    EXPECT_EQ(fullTimeRange(std::vector{trackTimedAt({5, 6, 2})}), (ClosedRange{2, 5}));
}

TEST(DisplayWindow, IsTheZoomRangeWhenZoomed) {
    const std::vector tracks{trackTimedAt({0, 10})};
    EXPECT_EQ(displayWindow(std::nullopt, tracks), (ClosedRange{0, 10}));
    EXPECT_EQ(displayWindow(ClosedRange{2, 3}, tracks), (ClosedRange{2, 3}));
}

TEST(PhaseTimes, LimitsTheEndToTheLastSample) {
    const JumpTrack track = trackTimedAt({0, 1, 2, 3});
    const auto times = phaseTimes(track, {Uuid::random(), JumpPhase::canopy, 1, 9});
    ASSERT_TRUE(times);
    EXPECT_EQ(times->start, 1);
    EXPECT_EQ(times->end, 3);
    EXPECT_FALSE(phaseTimes(track, {Uuid::random(), JumpPhase::canopy, 4, 9}));
    EXPECT_FALSE(phaseTimes(track, {Uuid::random(), JumpPhase::canopy, -1, 2}));
}

ChartPoints pointsAt(const std::vector<double> &seconds) {
    std::vector<ChartPoint> points;
    for (std::size_t i = 0; i < seconds.size(); ++i) {
        points.push_back({static_cast<std::int64_t>(i), seconds[i], 10.0 * static_cast<double>(i)});
    }
    return ChartPoints(std::move(points));
}

std::vector<std::int64_t> ids(const ChartPoints &points) {
    std::vector<std::int64_t> result;
    for (const ChartPoint &point : points) result.push_back(point.id);
    return result;
}

TEST(LimitedToWindow, KeepsBothEndsAndTheOrder) {
    const ChartPoints ascending = pointsAt({0, 1, 2, 3, 4, 5});
    const ChartPoints jumpedBack = pointsAt({3, 4, 1, 2, 5, 3});
    const std::tuple<ClosedRange, std::vector<std::int64_t>, std::vector<std::int64_t>> cases[] = {
        {{1, 3}, {1, 2, 3}, {0, 2, 3, 5}},
        {{0, 5}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}},
        {{2.5, 2.6}, {}, {}},
        {{6, 9}, {}, {}},
        {{-9, -1}, {}, {}},
        {{4, 1}, {}, {}}, // inverted: nothing lies in it
    };
    for (const auto &[window, wantAscending, wantJumpedBack] : cases) {
        EXPECT_EQ(ids(limitedToWindow(ascending, window, true)), wantAscending)
            << window.lo << " " << window.hi;
        EXPECT_EQ(ids(limitedToWindow(jumpedBack, window, false)), wantJumpedBack)
            << window.lo << " " << window.hi;
    }
}

TEST(LimitedToWindow, AscendingPointsShareTheFullList) {
    const ChartPoints full = pointsAt({0, 1, 2, 3, 4, 5});
    const ChartPoints cut = limitedToWindow(full, {1.5, 4}, true);
    ASSERT_EQ(cut.size(), 3u);
    EXPECT_EQ(cut.begin(), full.begin() + 2);
}

} // namespace
} // namespace korvanta
