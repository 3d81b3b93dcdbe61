#include "detail/StaticCharts.h"

#include "DetailFixtures.h"

#include <gtest/gtest.h>

namespace korvanta {
namespace {

using testing::pointsAt;

const Color companion{200, 100, 0};

StaticSeriesChart seriesChart(ClosedRange window) {
    return {DataSeries::elevation,
            {{0, {255, 255, 255}, "a", pointsAt({0, 1, 2}), true}, {1, companion, "b", ChartPoints(), false}},
            window,
            {{1, companion}},
            {}};
}

TEST(StaticCharts, EqualValuesCompareEqualWhereverTheyCameFrom) {
    EXPECT_EQ(seriesChart({0, 2}), seriesChart({0, 2}));
    // Only the window changed: a series chart redraws, a horizontal-distance chart has no window.
    EXPECT_NE(seriesChart({0, 2}), seriesChart({0, 3}));
    StaticSeriesChart changedValue = seriesChart({0, 2});
    std::vector<ChartPoint> points(changedValue.trackData[0].points.begin(),
                                   changedValue.trackData[0].points.end());
    points[1].value += 1e-9;
    changedValue.trackData[0].points = ChartPoints(points);
    EXPECT_NE(seriesChart({0, 2}), changedValue);
    // An empty companion still counts.
    StaticSeriesChart fewer = seriesChart({0, 2});
    fewer.trackData.pop_back();
    EXPECT_NE(seriesChart({0, 2}), fewer);
}

TEST(StaticCharts, SeriesLinesAndRules) {
    const ChartDrawing drawing = chartDrawing(seriesChart({0, 2}));
    ASSERT_EQ(drawing.lines.size(), 2u);
    EXPECT_EQ(drawing.lines[0].stroke, (ChartStroke{1.5, {}}));
    EXPECT_EQ(drawing.lines[0].color, (Color{255, 255, 255, 255}));
    EXPECT_EQ(drawing.lines[1].stroke, (ChartStroke{1.2, {}}));
    EXPECT_EQ(drawing.lines[1].color, (Color{200, 100, 0, 179}));
    ASSERT_EQ(drawing.rules.size(), 1u);
    EXPECT_EQ(drawing.rules[0], (ChartRule{1, {200, 100, 0, 153}, {1, {3, 4}}, 'P', {200, 100, 0, 230}}));
    EXPECT_EQ(valueExtent(drawing), (ValueRange{0, 20}));
}

TEST(StaticCharts, TraveledAndFromExitAreSeparateLinesTheLatterDashedAndFainter) {
    const StaticHorizontalDistanceChart chart{
        {{0, {255, 255, 255}, "a", pointsAt({0, 1}), pointsAt({0}), true},
         {1, companion, "b", pointsAt({0}), pointsAt({5}), false}},
        {},
        {{3, companion}}};
    const ChartDrawing drawing = chartDrawing(chart);
    ASSERT_EQ(drawing.lines.size(), 4u);
    EXPECT_EQ(drawing.lines[1].color.alpha, 217); // 0.85
    EXPECT_EQ(drawing.lines[3].color.alpha, 152); // 0.85 × 0.7
    EXPECT_EQ(drawing.lines[3].stroke, (ChartStroke{1.2, {5, 4}}));
    EXPECT_EQ(drawing.lines[2].stroke, (ChartStroke{1.2, {}}));
    EXPECT_EQ(drawing.rules,
              (std::vector<ChartRule>{{3, {200, 100, 0, 179}, {1, {2, 2}}, 'S', {200, 100, 0, 242}}}));
    EXPECT_EQ(valueExtent(drawing), (ValueRange{0, 50}));
    EXPECT_EQ(valueExtent(chartDrawing(StaticDistanceChart{})), std::nullopt);
}

TEST(StaticCharts, RuleLettersStaggerWhereTheyWouldOverlapAndStayInsideThePlot) {
    // Letters 7 points wide in a plot whose right edge is at 500; a letter stands 2 points right of its rule.
    using Places = std::vector<LetterPlace>;
    const auto placesOf = [](std::vector<double> ruleXs) {
        std::vector<RuleLetter> letters;
        for (double x : ruleXs) letters.push_back({x, 7});
        return placeRuleLetters(letters, 500);
    };
    const std::pair<std::vector<double>, Places> cases[] = {
        {{100, 200}, {{102, 0}, {202, 0}}},
        // Two jumpers' rules close together: the later letter moves down a line.
        {{100, 104}, {{102, 0}, {106, 1}}},
        // Given in drawing order, the pitch rules first: the leftmost letter keeps the top line.
        {{104, 100}, {{106, 1}, {102, 0}}},
        // Three close rules take three lines; a fourth clear of the first goes back to the top.
        {{100, 103, 106, 110}, {{102, 0}, {105, 1}, {108, 2}, {112, 0}}},
        // Letters that only touch with a point between them share a line.
        {{100, 108}, {{102, 0}, {110, 0}}},
        {{100, 107.5}, {{102, 0}, {109.5, 1}}},
        // A rule at the left edge keeps its letter on its right; one at the right edge takes it on its left.
        {{44, 500}, {{46, 0}, {491, 0}}},
        {{491, 500}, {{493, 0}, {491, 1}}},
        {{}, {}},
    };
    for (const auto &[ruleXs, want] : cases) {
        const Places places = placesOf(ruleXs);
        EXPECT_EQ(places, want) << ::testing::PrintToString(ruleXs);
        for (const LetterPlace &place : places) EXPECT_LE(place.x + 7, 500);
    }
}

} // namespace
} // namespace korvanta
