#include "detail/map/MapAnnotations.h"

#include "MapTrack.h"

#include <gtest/gtest.h>

namespace korvanta {
namespace {

using testing::mapTrack;
using testing::phase;

TEST(MapAnnotations, TheArrowPointsAlongTheJumpRun) {
    const std::tuple<MapLine, double, double> cases[] = {
        {{{47, 8}, {47.01, 8}}, 0, -90},  // north: up
        {{{0, 8}, {0, 8.01}}, 0, 0},      // east: right as drawn
        {{{47, 8}, {46.99, 8}}, 0, 90},   // south: down
        {{{0, 8}, {0, 7.99}}, 0, -180},   // west: left
        {{{47, 8}, {47.01, 8}}, 30, -60}, // the map turned 30° clockwise turns the arrow with it
        {{{47, 8}, {47, 8}}, 0, -90},     // no heading: north-south, as the line
    };
    for (const auto &[line, mapRotation, want] : cases)
        EXPECT_NEAR(jumpRunArrowRotation(line, mapRotation), want, 1e-6) << line.end.latitude;
}

TEST(MapAnnotations, TheJumpRunLabelStaysInsideTheView) {
    constexpr ViewportSize view{400, 300};
    // A label of 42 × 12 points of text is 50 × 16.
    const std::tuple<ScreenPoint, ScreenPoint, std::optional<ScreenRect>> cases[] = {
        {{100, 50}, {300, 50}, ScreenRect{75, 34, 50, 16}}, // above the start
        {{-200, 150},
         {300, 150},
         ScreenRect{0, 134, 50, 16}}, // start off the left edge: at the edge, on the line
        {{200, 500},
         {200, 100},
         ScreenRect{175, 284, 50, 16}},                   // start below the view: on the line at the bottom
        {{200, 5}, {300, 5}, ScreenRect{175, 0, 50, 16}}, // just below the top: pushed down
        {{-100, -100}, {-10, -10}, std::nullopt},         // the line misses the view
    };
    for (const auto &[start, end, want] : cases)
        EXPECT_EQ(jumpRunLabelRect(start, end, 42, 12, view), want) << start.x << ", " << start.y;
}

TEST(MapAnnotations, LightPillsGetDarkText) {
    EXPECT_TRUE(needsDarkText({255, 255, 255}));
    EXPECT_TRUE(needsDarkText({255, 204, 0})); // yellow
    EXPECT_FALSE(needsDarkText({0, 122, 255}));
    EXPECT_FALSE(needsDarkText({255, 59, 48}));
    EXPECT_FALSE(needsDarkText({0, 0, 0}));
}

TEST(MapAnnotations, HoveredDotsNamedMeForTheLeadTrack) {
    const JumpTrack companion = mapTrack({{1, 1}}, {}, "Anna", {0, 0, 255});
    const JumpTrack other = mapTrack({{2, 2}}, {}, "Ben", {0, 255, 0});
    const std::vector<const JumpTrack *> visible{&companion, &other};
    FlySightDataPoint a, b, c;
    a.coordinate = {47, 8};
    b.coordinate = {47.1, 8.1};
    c.coordinate = {47.2, 8.2};

    // The first visible track is "Me", even when it is a companion; an entry without a sample draws
    // nothing; an entry past the tracks is white and unnamed.
    const std::vector<std::optional<FlySightDataPoint>> points{a, std::nullopt, c, b};
    const auto annotations = hoveredAnnotations(points, visible);
    ASSERT_EQ(annotations.size(), 3u);
    EXPECT_EQ(annotations[0].index, 0u);
    EXPECT_EQ(annotations[0].name, "Me");
    EXPECT_EQ(annotations[0].color, (Color{0, 0, 255}));
    EXPECT_EQ(annotations[0].coordinate, a.coordinate);
    EXPECT_EQ(annotations[1].index, 2u);
    EXPECT_EQ(annotations[1].name, "");
    EXPECT_EQ(annotations[1].color, (Color{255, 255, 255}));
    EXPECT_EQ(annotations[2].index, 3u);

    const std::vector<std::optional<FlySightDataPoint>> second{std::nullopt, b};
    const auto named = hoveredAnnotations(second, visible);
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0].name, "Ben");
    EXPECT_EQ(named[0].color, (Color{0, 255, 0}));

    EXPECT_TRUE(hoveredAnnotations(std::vector<std::optional<FlySightDataPoint>>(2), visible).empty());
}

TEST(MapAnnotations, ExitAndLandingMarkers) {
    const std::vector<Coordinate> path{{47, 8}, {47.01, 8}, {47.02, 8}, {47.03, 8}};
    const JumpTrack jump = mapTrack(path, {phase(JumpPhase::aircraft, 0, 1), phase(JumpPhase::freefall, 1, 2),
                                           phase(JumpPhase::freefall, 2, 3)});
    EXPECT_EQ(exitMarkerCoordinate(jump), path[1]);
    EXPECT_EQ(landingMarkerCoordinate(jump), path[3]);

    // Without freefall only the landing is marked; a freefall starting past the samples marks no exit.
    const JumpTrack noFreefall = mapTrack(path, {phase(JumpPhase::aircraft, 0, 3)});
    EXPECT_EQ(exitMarkerCoordinate(noFreefall), std::nullopt);
    EXPECT_EQ(landingMarkerCoordinate(noFreefall), path[3]);
    const JumpTrack pastTheEnd = mapTrack(path, {phase(JumpPhase::freefall, 4, 5)});
    EXPECT_EQ(exitMarkerCoordinate(pastTheEnd), std::nullopt);
}

} // namespace
} // namespace korvanta
