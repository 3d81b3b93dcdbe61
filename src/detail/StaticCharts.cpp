#include "detail/StaticCharts.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace korvanta {
namespace {

constexpr double primaryLineWidth = 1.5;
constexpr double companionLineWidth = 1.2;
constexpr double companionLineOpacity = 0.7;
constexpr double fromExitColorOpacity = 0.85;
constexpr double distanceLineWidth = 2; // the chart's default line
// Between a rule and its letter, and at least between two letters on one line.
constexpr double letterGap = 2;
constexpr double letterSpacing = 1;

ChartStroke trackStroke(bool isPrimary, std::vector<double> dash = {}) {
    return {isPrimary ? primaryLineWidth : companionLineWidth, std::move(dash)};
}

double trackOpacity(bool isPrimary) {
    return isPrimary ? 1.0 : companionLineOpacity;
}

ChartRule pitchRule(const ChartMarker &marker) {
    return {marker.seconds, withOpacity(marker.color, 0.6), {1, {3, 4}}, 'P', withOpacity(marker.color, 0.9)};
}

ChartRule saddleRule(const ChartMarker &marker) {
    return {
        marker.seconds, withOpacity(marker.color, 0.7), {1, {2, 2}}, 'S', withOpacity(marker.color, 0.95)};
}

void addRules(ChartDrawing &drawing, const std::vector<ChartMarker> &pitch,
              const std::vector<ChartMarker> &saddle) {
    for (const ChartMarker &marker : pitch) drawing.rules.push_back(pitchRule(marker));
    for (const ChartMarker &marker : saddle) drawing.rules.push_back(saddleRule(marker));
}

ChartDrawing drawingOf(const StaticSeriesChart &chart) {
    ChartDrawing drawing;
    for (const TrackChartData &track : chart.trackData) {
        drawing.lines.push_back({track.points, withOpacity(track.color, trackOpacity(track.isPrimary)),
                                 trackStroke(track.isPrimary)});
    }
    addRules(drawing, chart.pitchMarkers, chart.saddleMarkers);
    return drawing;
}

ChartDrawing drawingOf(const StaticDistanceChart &chart) {
    ChartDrawing drawing;
    for (const DistanceTrackData &companion : chart.companionData)
        drawing.lines.push_back({companion.points, companion.companionColor, {distanceLineWidth, {}}});
    addRules(drawing, chart.pitchMarkers, chart.saddleMarkers);
    return drawing;
}

ChartDrawing drawingOf(const StaticHorizontalDistanceChart &chart) {
    ChartDrawing drawing;
    for (const HorizontalDistanceTrackData &track : chart.trackData) {
        const double opacity = trackOpacity(track.isPrimary);
        drawing.lines.push_back(
            {track.traveled, withOpacity(track.color, opacity), trackStroke(track.isPrimary)});
        drawing.lines.push_back({track.fromExit, withOpacity(track.color, fromExitColorOpacity * opacity),
                                 trackStroke(track.isPrimary, {5, 4})});
    }
    addRules(drawing, chart.pitchMarkers, chart.saddleMarkers);
    return drawing;
}

struct PlacedLetter {
    double x = 0;
    double width = 0;
    int line = 0;
};

bool crowd(const PlacedLetter &a, const PlacedLetter &b) {
    return a.line == b.line && a.x < b.x + b.width + letterSpacing && b.x < a.x + a.width + letterSpacing;
}

double letterX(const RuleLetter &letter, double plotRight) {
    const double right = letter.ruleX + letterGap;
    return right + letter.width <= plotRight ? right : letter.ruleX - letterGap - letter.width;
}

// Left to right, so that of letters that would overlap the leftmost keeps the top line.
std::vector<std::size_t> leftToRight(const std::vector<RuleLetter> &letters) {
    std::vector<std::size_t> order(letters.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](std::size_t index) { return letters[index].ruleX; });
    return order;
}

} // namespace

ChartDrawing chartDrawing(const StaticChart &chart) {
    return std::visit([](const auto &each) { return drawingOf(each); }, chart);
}

std::optional<ValueRange> valueExtent(const ChartDrawing &drawing) {
    std::optional<ValueRange> extent;
    for (const ChartLine &line : drawing.lines) {
        for (const ChartPoint &point : line.points) {
            if (!std::isfinite(point.value)) continue;
            if (!extent) extent = ValueRange{point.value, point.value};
            extent->lo = std::min(extent->lo, point.value);
            extent->hi = std::max(extent->hi, point.value);
        }
    }
    return extent;
}

std::vector<LetterPlace> placeRuleLetters(const std::vector<RuleLetter> &letters, double plotRight) {
    std::vector<LetterPlace> places(letters.size());
    std::vector<PlacedLetter> placed;
    for (std::size_t index : leftToRight(letters)) {
        PlacedLetter letter{letterX(letters[index], plotRight), letters[index].width};
        while (std::ranges::any_of(placed, [&](const PlacedLetter &other) { return crowd(other, letter); }))
            ++letter.line;
        places[index] = {letter.x, letter.line};
        placed.push_back(letter);
    }
    return places;
}

} // namespace korvanta
