#include "DetailFixtures.h"
#include "detail/ChartRowLogic.h"

#include <gtest/gtest.h>

namespace korvanta {
namespace {

using testing::pointsAt;

TEST(ChartRow, MarkersOnTheWindowsBoundsStay) {
    const std::vector<ChartMarker> markers{{9.99, {}}, {10, {1}}, {20, {2}}, {20.01, {}}};
    EXPECT_EQ(markersInRange(markers, {10, 20}), (std::vector<ChartMarker>{{10, {1}}, {20, {2}}}));
}

TEST(ChartRow, HoverDotsKeepTheirPositionsAsIds) {
    const std::vector<TrackChartData> tracks{{0, {1}, "a", pointsAt({0, 1}), true},
                                             {1, {2}, "b", ChartPoints(), false},
                                             {2, {3}, "c", pointsAt({1.5, 2.5}), false}};
    EXPECT_EQ(seriesHoverPoints(tracks, 2.0, {0, 10}),
              (std::vector<HoverChartPoint>{{0, 1, 10, {1}}, {2, 1.5, 15, {3}}}));
    // On the bounds the dots show; outside, none.
    EXPECT_EQ(seriesHoverPoints(tracks, 0.0, {0, 10}).size(), 2u);
    EXPECT_EQ(seriesHoverPoints(tracks, 10.0, {0, 10}).size(), 0u); // out of reach of every point
    EXPECT_TRUE(seriesHoverPoints(tracks, 1.0, {1.01, 10}).empty());
    EXPECT_TRUE(seriesHoverPoints(tracks, std::nullopt, {0, 10}).empty());
}

TEST(ChartRow, HorizontalDistanceDotsAreTwoPerTrackTheFromExitOneFainter) {
    const Color color{10, 20, 30, 200};
    const std::vector<HorizontalDistanceTrackData> tracks{
        {0, color, "a", ChartPoints(), pointsAt({3}), true},
        {1, color, "b", pointsAt({3}), pointsAt({3}), false},
    };
    EXPECT_EQ(horizontalDistanceHoverPoints(tracks, 3.0, {0, 10}),
              (std::vector<HoverChartPoint>{
                  {1, 3, 30, {10, 20, 30, 170}}, {2, 3, 30, color}, {3, 3, 30, {10, 20, 30, 170}}}));
    const std::vector<DistanceTrackData> companions{{"x", color, ChartPoints()}, {"y", color, pointsAt({3})}};
    EXPECT_EQ(distanceHoverPoints(companions, 3.0, {0, 10}),
              (std::vector<HoverChartPoint>{{1, 3, 30, color}}));
}

TEST(ChartRow, DragBandRunsFromTheEarlierTime) {
    EXPECT_EQ(dragBand(20, 10), (ClosedRange{10, 20}));
    EXPECT_EQ(dragBand(5, 5), (ClosedRange{5, 5}));
    EXPECT_EQ(dragBand(5, std::nullopt), std::nullopt);
}

} // namespace
} // namespace korvanta
