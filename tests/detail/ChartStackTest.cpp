#include "detail/ChartStack.h"

#include "DetailFixtures.h"
#include "detail/NearestPoint.h"

#include <gtest/gtest.h>

namespace korvanta {
namespace {

using testing::detailTrack;
using testing::phaseRange;
using testing::pointsAt;

constexpr Color primary{9, 9, 9};

TEST(ChartStack, RowsInOrderWithThePlaceholderOnlyWithoutAnySeries) {
    using enum ChartRowKind;
    EXPECT_TRUE(showsNoDataSeriesPlaceholder({}, {}));
    EXPECT_TRUE(chartRows({}, {}, true, true).empty());

    const std::vector<ChartRow> all{{series, DataSeries::elevation, {}},
                                    {series, DataSeries::diveAngle, {}},
                                    {horizontalDistance, {}, {}},
                                    {distance, {}, DistanceSeries::horizontalDistance},
                                    {distance, {}, DistanceSeries::totalDistance}};
    EXPECT_EQ(chartRows({DataSeries::diveAngle, DataSeries::elevation},
                        {DistanceSeries::totalDistance, DistanceSeries::horizontalDistance}, true, true),
              all);
    // One track: only the horizontal-distance row shows for distance series alone.
    EXPECT_EQ(chartRows({}, {DistanceSeries::totalDistance}, true, false),
              (std::vector<ChartRow>{{horizontalDistance, {}, {}}}));
}

TEST(ChartStack, TimeSinceExit) {
    const std::optional<double> exit = 100;
    struct Case {
        std::optional<double> hovered;
        std::optional<std::string> want;
    };
    const Case cases[] = {{std::nullopt, std::nullopt},
                          {99.99, std::nullopt},
                          {100, "T+0s"},
                          {159.9, "T+59s"},
                          {160, "T+1:00"},
                          {100 + 62 * 60 + 5.5, "T+62:05"}};
    for (const Case &c : cases) EXPECT_EQ(hoveredTimeLabel(c.hovered, exit), c.want);
    EXPECT_EQ(hoveredTimeLabel(120, std::nullopt), std::nullopt);
}

TEST(ChartStack, ExitIsThePrimarysFirstFreefallStart) {
    const std::vector<JumpTrack> tracks{detailTrack(
        {phaseRange(JumpPhase::aircraft, 0, 30), phaseRange(JumpPhase::freefall, 30, 60)}, {}, 100, 5)};
    EXPECT_EQ(exitSeconds(tracks), 35);
    const std::vector<JumpTrack> outside{detailTrack({phaseRange(JumpPhase::freefall, 100, 120)})};
    EXPECT_EQ(exitSeconds(outside), std::nullopt);
    EXPECT_EQ(exitSeconds({}), std::nullopt);
}

TEST(ChartStack, NearestPointTiesGoEarlierAndReachIsStrictlyUnderTwoSeconds) {
    const ChartPoints points = pointsAt({0, 1, 2, 10});
    struct Case {
        double hovered;
        std::optional<double> want;
    };
    // 12 and -2 lie exactly 2.0 s from the nearest point; 11.999 lies 1.999 s from it.
    const Case cases[] = {{1.5, 1},     {1.6, 2},           {-1, 0},          {12, std::nullopt},
                          {11.999, 10}, {-2, std::nullopt}, {6, std::nullopt}};
    for (const Case &c : cases) {
        const ChartPoint *found = nearestPointWithinReach(points.span(), c.hovered);
        EXPECT_EQ(found ? std::optional(found->seconds) : std::nullopt, c.want) << c.hovered;
    }
    EXPECT_EQ(nearestPointWithinReach({}, 0), nullptr);
    EXPECT_EQ(nearestPointWithinReach(pointsAt({5}).span(), 3), nullptr);
}

TEST(ChartStack, MarkersOfTheVisibleTracksWithTheFirstInThePrimaryColour) {
    JumpStatistics pitched;
    pitched.pitchIndex = 40;
    JumpStatistics outside;
    outside.pitchIndex = 500;
    const JumpTrack a =
        detailTrack({phaseRange(JumpPhase::canopy, 50, 90), phaseRange(JumpPhase::canopy, 95, 99)}, pitched,
                    100, 0, "a", {1, 0, 0});
    const JumpTrack b =
        detailTrack({phaseRange(JumpPhase::freefall, 0, 50)}, outside, 100, 2, "b", {0, 1, 0});
    const JumpTrack c = detailTrack({}, std::nullopt, 100, 3, "c", {0, 0, 1});
    const std::vector<const JumpTrack *> visible{&a, &b, &c};
    EXPECT_EQ(chartMarkers(visible, primary), (ChartMarkers{{{40, primary}}, {{50, primary}}}));

    // The primary hidden: the first visible companion takes the primary colour.
    const JumpTrack d = detailTrack({phaseRange(JumpPhase::canopy, 10, 20)}, pitched, 100, 1, "d", {0, 0, 1});
    const std::vector<const JumpTrack *> companions{&d, &a};
    EXPECT_EQ(chartMarkers(companions, primary),
              (ChartMarkers{{{41, primary}, {40, {1, 0, 0}}}, {{11, primary}, {50, {1, 0, 0}}}}));
}

TEST(ChartStack, ReadoutsSkipEntriesWithoutPointsAndShowADashOutOfReach) {
    const std::vector<TrackChartData> tracks{
        {0, primary, "alice", pointsAt({0, 1, 2}), true},
        {1, {1, 1, 1}, "bob", ChartPoints(), false},
        {2, {2, 2, 2}, "carol", pointsAt({10}), false},
    };
    EXPECT_TRUE(seriesHoverReadouts(tracks, DataSeries::diveAngle, std::nullopt, true, true).empty());
    EXPECT_EQ(seriesHoverReadouts(tracks, DataSeries::diveAngle, 1.0, true, true),
              (std::vector<HoverReadout>{{primary, "Me", "10.0 deg"}, {{2, 2, 2}, "carol", "-"}}));

    const std::vector<HorizontalDistanceTrackData> horizontal{
        {0, primary, "alice", pointsAt({0, 1}), pointsAt({0, 1}), true},
        {1, {1, 1, 1}, "bob", pointsAt({0, 1}), pointsAt({8}), false},
        {2, {2, 2, 2}, "carol", ChartPoints(), pointsAt({1}), false},
    };
    EXPECT_EQ(horizontalDistanceHoverReadouts(horizontal, 1.0, false),
              (std::vector<HoverReadout>{{primary, "Me", "Trv 10 ft  Exit 10 ft"}, {{1, 1, 1}, "bob", "-"}}));

    const std::vector<DistanceTrackData> companions{{"bob", {1, 1, 1}, pointsAt({0, 3})},
                                                    {"bob", {2, 2, 2}, ChartPoints()}};
    EXPECT_EQ(distanceHoverReadouts(companions, 2.5, true),
              (std::vector<HoverReadout>{{{1, 1, 1}, "bob", "30 m"}}));
}

TEST(ChartStack, DragZoomsOnlyBeyondHalfASecondEitherWay) {
    EXPECT_EQ(dragZoomRange(10, 10.5), std::nullopt);
    EXPECT_EQ(dragZoomRange(10, 10.51), (ClosedRange{10, 10.51}));
    EXPECT_EQ(dragZoomRange(30, 20), (ClosedRange{20, 30}));
    EXPECT_EQ(dragZoomRange(std::nullopt, 20), std::nullopt);
}

} // namespace
} // namespace korvanta
