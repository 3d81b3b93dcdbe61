#include "detail/ChartStack.h"

#include "core/ValueTexts.h"
#include "detail/NearestPoint.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace korvanta {
namespace {

// A drag must span more than this to zoom: shorter ones are taken for clicks.
constexpr double minimumDragZoomSeconds = 0.5;

std::string integerText(std::int64_t value, int minimumDigits = 1) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text(buffer, end);
    if (static_cast<int>(text.size()) < minimumDigits) text.insert(0, minimumDigits - text.size(), '0');
    return text;
}

std::optional<double> elapsedAt(const JumpTrack &track, std::ptrdiff_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= track.elapsed().size()) return std::nullopt;
    return track.elapsed()[static_cast<std::size_t>(index)];
}

const JumpPhaseRange *firstRangeOf(const JumpTrack &track, JumpPhase phase) {
    const auto found = std::ranges::find(track.phases(), phase, &JumpPhaseRange::phase);
    return found == track.phases().end() ? nullptr : &*found;
}

std::string wholeValueText(double value, bool useMetric) {
    return fixedText(value, 0) + ' ' + distanceUnit(useMetric);
}

// The longer of the texts of a non-empty list's smallest and largest values: the one with more digits
// or a sign.
std::string widestText(std::span<const ChartPoint> points, const auto &text) {
    const auto [smallest, largest] = std::ranges::minmax_element(points, {}, &ChartPoint::value);
    std::string low = text(smallest->value);
    std::string high = text(largest->value);
    return low.size() > high.size() ? low : high;
}

} // namespace

std::vector<DataSeries> activeSeries(const std::set<DataSeries> &enabledSeries) {
    std::vector<DataSeries> active;
    std::ranges::copy_if(allDataSeries, std::back_inserter(active),
                         [&](DataSeries series) { return enabledSeries.contains(series); });
    return active;
}

std::vector<DistanceSeries> activeDistanceSeries(const std::set<DistanceSeries> &enabledDistanceSeries) {
    std::vector<DistanceSeries> active;
    std::ranges::copy_if(allDistanceSeries, std::back_inserter(active),
                         [&](DistanceSeries series) { return enabledDistanceSeries.contains(series); });
    return active;
}

bool showsNoDataSeriesPlaceholder(const std::set<DataSeries> &enabledSeries,
                                  const std::set<DistanceSeries> &enabledDistanceSeries) {
    return activeSeries(enabledSeries).empty() && activeDistanceSeries(enabledDistanceSeries).empty();
}

std::vector<ChartRow> chartRows(const std::set<DataSeries> &enabledSeries,
                                const std::set<DistanceSeries> &enabledDistanceSeries,
                                bool hasVisibleHorizontalDistances, bool hasDistanceData) {
    if (showsNoDataSeriesPlaceholder(enabledSeries, enabledDistanceSeries)) return {};
    std::vector<ChartRow> rows;
    for (DataSeries series : activeSeries(enabledSeries)) rows.push_back({ChartRowKind::series, series, {}});
    if (hasVisibleHorizontalDistances) rows.push_back({ChartRowKind::horizontalDistance, {}, {}});
    if (hasDistanceData) {
        for (DistanceSeries series : activeDistanceSeries(enabledDistanceSeries))
            rows.push_back({ChartRowKind::distance, {}, series});
    }
    return rows;
}

std::vector<TrackChartData> seriesTrackData(std::span<const VisibleTrackData> visibleTracks,
                                            DataSeries series, Color primaryColor) {
    std::vector<TrackChartData> data;
    for (const VisibleTrackData &track : visibleTracks) {
        data.push_back({track.trackIndex, track.isPrimary ? primaryColor : track.jumperColor,
                        track.jumperName, track.seriesData[series], track.isPrimary});
    }
    return data;
}

std::vector<HorizontalDistanceTrackData>
horizontalDistanceTrackData(std::span<const VisibleHorizontalDistanceTrackData> visibleTracks,
                            Color primaryColor) {
    std::vector<HorizontalDistanceTrackData> data;
    for (const VisibleHorizontalDistanceTrackData &track : visibleTracks) {
        data.push_back({track.trackIndex, track.isPrimary ? primaryColor : track.jumperColor,
                        track.jumperName, track.traveled, track.fromExit, track.isPrimary});
    }
    return data;
}

std::vector<DistanceTrackData> distanceCompanionData(std::span<const CompanionDistanceData> visibleCache,
                                                     DistanceSeries series) {
    std::vector<DistanceTrackData> data;
    for (const CompanionDistanceData &companion : visibleCache)
        data.push_back({companion.companionName, companion.companionColor, companion.data[series]});
    return data;
}

ChartMarkers chartMarkers(std::span<const JumpTrack *const> visibleTracks, Color primaryColor) {
    ChartMarkers markers;
    for (std::size_t k = 0; k < visibleTracks.size(); ++k) {
        const JumpTrack &track = *visibleTracks[k];
        const Color color = k == 0 ? primaryColor : track.jumperColor();
        const auto &statistics = track.statistics();
        if (statistics && statistics->pitchIndex) {
            if (const auto seconds = elapsedAt(track, *statistics->pitchIndex))
                markers.pitch.push_back({*seconds, color});
        }
        if (const JumpPhaseRange *canopy = firstRangeOf(track, JumpPhase::canopy)) {
            if (const auto seconds = elapsedAt(track, canopy->startIndex))
                markers.saddle.push_back({*seconds, color});
        }
    }
    return markers;
}

std::optional<double> exitSeconds(std::span<const JumpTrack> tracks) {
    if (tracks.empty()) return std::nullopt;
    const JumpPhaseRange *freefall = firstRangeOf(tracks.front(), JumpPhase::freefall);
    return freefall ? elapsedAt(tracks.front(), freefall->startIndex) : std::nullopt;
}

std::optional<std::string> hoveredTimeLabel(std::optional<double> hoveredSeconds,
                                            std::optional<double> exitSeconds) {
    if (!hoveredSeconds || !exitSeconds) return std::nullopt;
    const double sinceExit = *hoveredSeconds - *exitSeconds;
    if (!(sinceExit >= 0)) return std::nullopt;
    // Bounded so that the conversion stays inside int64 for any time.
    const auto whole = static_cast<std::int64_t>(std::min(sinceExit, 9.0e18));
    if (whole < 60) return "T+" + integerText(whole) + "s";
    return "T+" + integerText(whole / 60) + ":" + integerText(whole % 60, 2);
}

std::vector<HoverReadout> seriesHoverReadouts(std::span<const TrackChartData> trackData, DataSeries series,
                                              std::optional<double> hoveredSeconds, bool useMetric,
                                              bool useAGL) {
    std::vector<HoverReadout> readouts;
    if (!hoveredSeconds) return readouts;
    for (const TrackChartData &track : trackData) {
        if (track.points.empty()) continue;
        const ChartPoint *point = nearestPointWithinReach(track.points.span(), *hoveredSeconds);
        readouts.push_back({track.color, track.isPrimary ? "Me" : track.name,
                            point ? formattedValue(series, point->value, useMetric, useAGL) : "-"});
    }
    return readouts;
}

std::vector<HoverReadout>
horizontalDistanceHoverReadouts(std::span<const HorizontalDistanceTrackData> trackData,
                                std::optional<double> hoveredSeconds, bool useMetric) {
    std::vector<HoverReadout> readouts;
    if (!hoveredSeconds) return readouts;
    for (const HorizontalDistanceTrackData &track : trackData) {
        if (track.traveled.empty() || track.fromExit.empty()) continue;
        const ChartPoint *traveled = nearestPointWithinReach(track.traveled.span(), *hoveredSeconds);
        const ChartPoint *fromExit = nearestPointWithinReach(track.fromExit.span(), *hoveredSeconds);
        std::string text = "-";
        if (traveled && fromExit) {
            text = "Trv " + wholeValueText(traveled->value, useMetric) + "  Exit " +
                   wholeValueText(fromExit->value, useMetric);
        }
        readouts.push_back({track.color, track.isPrimary ? "Me" : track.name, std::move(text)});
    }
    return readouts;
}

std::vector<HoverReadout> distanceHoverReadouts(std::span<const DistanceTrackData> companionData,
                                                std::optional<double> hoveredSeconds, bool useMetric) {
    std::vector<HoverReadout> readouts;
    if (!hoveredSeconds) return readouts;
    for (const DistanceTrackData &companion : companionData) {
        if (companion.points.empty()) continue;
        const ChartPoint *point = nearestPointWithinReach(companion.points.span(), *hoveredSeconds);
        readouts.push_back({companion.companionColor, companion.companionName,
                            point ? wholeValueText(point->value, useMetric) : "-"});
    }
    return readouts;
}

std::vector<std::string> widestSeriesReadoutValues(std::span<const TrackChartData> trackData,
                                                   DataSeries series, bool useMetric, bool useAGL) {
    std::vector<std::string> widest;
    for (const TrackChartData &track : trackData) {
        if (track.points.empty()) continue;
        widest.push_back(widestText(track.points.span(), [&](double value) {
            return formattedValue(series, value, useMetric, useAGL);
        }));
    }
    return widest;
}

std::vector<std::string>
widestHorizontalDistanceReadoutValues(std::span<const HorizontalDistanceTrackData> trackData,
                                      bool useMetric) {
    std::vector<std::string> widest;
    const auto whole = [&](double value) { return wholeValueText(value, useMetric); };
    for (const HorizontalDistanceTrackData &track : trackData) {
        if (track.traveled.empty() || track.fromExit.empty()) continue;
        widest.push_back("Trv " + widestText(track.traveled.span(), whole) + "  Exit " +
                         widestText(track.fromExit.span(), whole));
    }
    return widest;
}

std::vector<std::string> widestDistanceReadoutValues(std::span<const DistanceTrackData> companionData,
                                                     bool useMetric) {
    std::vector<std::string> widest;
    for (const DistanceTrackData &companion : companionData) {
        if (companion.points.empty()) continue;
        widest.push_back(widestText(companion.points.span(),
                                    [&](double value) { return wholeValueText(value, useMetric); }));
    }
    return widest;
}

std::string distanceUnit(bool useMetric) {
    return useMetric ? "m" : "ft";
}

std::optional<ClosedRange> dragZoomRange(std::optional<double> dragStart, std::optional<double> dragEnd) {
    if (!dragStart || !dragEnd) return std::nullopt;
    const ClosedRange span{std::min(*dragStart, *dragEnd), std::max(*dragStart, *dragEnd)};
    if (!(span.hi - span.lo > minimumDragZoomSeconds)) return std::nullopt;
    return span;
}

} // namespace korvanta
