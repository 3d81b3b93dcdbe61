#pragma once

#include "core/ChartPoints.h"
#include "core/DisplayWindow.h"
#include "core/SeriesKinds.h"
#include "detail/ChartAxis.h"
#include "detail/ChartRecords.h"

#include <optional>
#include <variant>
#include <vector>

namespace korvanta {

// The values a row's lines and rules depend on, and nothing that changes with hover or drag. A row's
// content is drawn anew only when its new snapshot differs from the one it was drawn from.

struct StaticSeriesChart {
    DataSeries series = DataSeries::elevation;
    std::vector<TrackChartData> trackData;
    // Nothing is drawn from it, but a new window must redraw a series chart even when its points stay.
    ClosedRange displayRange;
    std::vector<ChartMarker> pitchMarkers;
    std::vector<ChartMarker> saddleMarkers;

    friend bool operator==(const StaticSeriesChart &, const StaticSeriesChart &) = default;
};

struct StaticDistanceChart {
    DistanceSeries series = DistanceSeries::totalDistance;
    std::vector<DistanceTrackData> companionData;
    std::vector<ChartMarker> pitchMarkers;
    std::vector<ChartMarker> saddleMarkers;

    friend bool operator==(const StaticDistanceChart &, const StaticDistanceChart &) = default;
};

struct StaticHorizontalDistanceChart {
    std::vector<HorizontalDistanceTrackData> trackData;
    std::vector<ChartMarker> pitchMarkers;
    std::vector<ChartMarker> saddleMarkers;

    friend bool operator==(const StaticHorizontalDistanceChart &,
                           const StaticHorizontalDistanceChart &) = default;
};

using StaticChart = std::variant<StaticSeriesChart, StaticDistanceChart, StaticHorizontalDistanceChart>;

// How a snapshot is drawn, in points: lines first, in order, then the pitch rules, then the saddle rules.
struct ChartStroke {
    double width = 1;
    std::vector<double> dash; // on, off, ...; empty for a solid line
    friend bool operator==(const ChartStroke &, const ChartStroke &) = default;
};

struct ChartLine {
    ChartPoints points; // one polyline; a track's lines never join
    Color color;        // with the line's opacity applied
    ChartStroke stroke;
    friend bool operator==(const ChartLine &, const ChartLine &) = default;
};

struct ChartRule {
    double seconds = 0;
    Color color; // of the rule, its opacity applied
    ChartStroke stroke;
    char letter = 'P'; // the label at the rule's top
    Color labelColor;
    friend bool operator==(const ChartRule &, const ChartRule &) = default;
};

struct ChartDrawing {
    std::vector<ChartLine> lines;
    std::vector<ChartRule> rules;
    friend bool operator==(const ChartDrawing &, const ChartDrawing &) = default;
};

ChartDrawing chartDrawing(const StaticChart &chart);

// A rule's letter to place: the rule's x and the letter's width, in points.
struct RuleLetter {
    double ruleX = 0;
    double width = 0;
};

// Where a letter is drawn: its left edge, and its line: 0 is the line above the plot, each further line
// one letter height lower.
struct LetterPlace {
    double x = 0;
    int line = 0;
    friend bool operator==(const LetterPlace &, const LetterPlace &) = default;
};

// Places the rules' letters, in the given order, so that they stay legible and inside a plot whose right
// edge is at `plotRight`: each stands right of its rule, or left of it where it would cross that edge, on
// the highest line where it crowds no letter of a rule further left.
std::vector<LetterPlace> placeRuleLetters(const std::vector<RuleLetter> &letters, double plotRight);

// The lowest and highest value of all lines; none when they have no points.
std::optional<ValueRange> valueExtent(const ChartDrawing &drawing);

} // namespace korvanta
