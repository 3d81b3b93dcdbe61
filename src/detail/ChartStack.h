#pragma once

#include "core/CompanionDistanceData.h"
#include "core/DisplayWindow.h"
#include "core/JumpTrack.h"
#include "core/SeriesKinds.h"
#include "core/VisibleTrackData.h"
#include "detail/ChartRecords.h"

#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace korvanta {

// The chart side of the detail page: which rows exist and what each row is handed. Everything here is
// recomputed from the model's values; the stack keeps only its drag.

std::vector<DataSeries> activeSeries(const std::set<DataSeries> &enabledSeries);
std::vector<DistanceSeries> activeDistanceSeries(const std::set<DistanceSeries> &enabledDistanceSeries);

enum class ChartRowKind { series, horizontalDistance, distance };

struct ChartRow {
    ChartRowKind kind = ChartRowKind::series;
    DataSeries series = DataSeries::elevation;                     // series rows
    DistanceSeries distanceSeries = DistanceSeries::totalDistance; // distance rows

    friend bool operator==(const ChartRow &, const ChartRow &) = default;
};

// The series rows in declaration order, the horizontal-distance row when a visible track has horizontal
// distances, then, for a jump with companions (the full distance data, not the visible cache), the
// distance rows. Empty when neither kind of series is enabled: the stack shows its placeholder.
std::vector<ChartRow> chartRows(const std::set<DataSeries> &enabledSeries,
                                const std::set<DistanceSeries> &enabledDistanceSeries,
                                bool hasVisibleHorizontalDistances, bool hasDistanceData);
bool showsNoDataSeriesPlaceholder(const std::set<DataSeries> &enabledSeries,
                                  const std::set<DistanceSeries> &enabledDistanceSeries);

// The lines of one row, one entry per visible track or companion, entries without points kept.
std::vector<TrackChartData> seriesTrackData(std::span<const VisibleTrackData> visibleTracks,
                                            DataSeries series, Color primaryColor);
std::vector<HorizontalDistanceTrackData>
horizontalDistanceTrackData(std::span<const VisibleHorizontalDistanceTrackData> visibleTracks,
                            Color primaryColor);
std::vector<DistanceTrackData> distanceCompanionData(std::span<const CompanionDistanceData> visibleCache,
                                                     DistanceSeries series);

// Pitch and start-of-canopy rules of the visible tracks, in their order. The first visible track, whichever
// it is, is marked in the primary colour.
struct ChartMarkers {
    std::vector<ChartMarker> pitch;
    std::vector<ChartMarker> saddle;

    friend bool operator==(const ChartMarkers &, const ChartMarkers &) = default;
};
ChartMarkers chartMarkers(std::span<const JumpTrack *const> visibleTracks, Color primaryColor);

// The primary track's exit (the start of its first freefall range), hidden or not.
std::optional<double> exitSeconds(std::span<const JumpTrack> tracks);

// "T+42s", "T+1:05", "T+62:05": whole seconds since exit; none before the exit or without one.
std::optional<std::string> hoveredTimeLabel(std::optional<double> hoveredSeconds,
                                            std::optional<double> exitSeconds);

// The header read-outs of the rows at the hovered time: one per entry with points, "-" where no point lies
// within reach; empty while nothing is hovered. The primary track reads "Me".
std::vector<HoverReadout> seriesHoverReadouts(std::span<const TrackChartData> trackData, DataSeries series,
                                              std::optional<double> hoveredSeconds, bool useMetric,
                                              bool useAGL);
std::vector<HoverReadout>
horizontalDistanceHoverReadouts(std::span<const HorizontalDistanceTrackData> trackData,
                                std::optional<double> hoveredSeconds, bool useMetric);
std::vector<HoverReadout> distanceHoverReadouts(std::span<const DistanceTrackData> companionData,
                                                std::optional<double> hoveredSeconds, bool useMetric);

// The widest value text each of those read-outs can show over its entry's points (that of the largest or
// the smallest value, whichever is longer), one per read-out in the same order, hovered or not. A header
// that reserves them keeps its shape, and so its chart's size, while the pointer moves.
std::vector<std::string> widestSeriesReadoutValues(std::span<const TrackChartData> trackData,
                                                   DataSeries series, bool useMetric, bool useAGL);
std::vector<std::string>
widestHorizontalDistanceReadoutValues(std::span<const HorizontalDistanceTrackData> trackData, bool useMetric);
std::vector<std::string> widestDistanceReadoutValues(std::span<const DistanceTrackData> companionData,
                                                     bool useMetric);

// "m" or "ft": the unit of the horizontal-distance and the distance rows.
std::string distanceUnit(bool useMetric);

// The zoom a released drag asks for: its span, either way round, when longer than half a second.
std::optional<ClosedRange> dragZoomRange(std::optional<double> dragStart, std::optional<double> dragEnd);

} // namespace korvanta
