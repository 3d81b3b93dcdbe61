#include "core/VisibleData.h"

#include "core/MapSegments.h"

#include <iterator>

namespace korvanta {
namespace {

std::vector<VisibleTrackData> visibleChartTracks(ClosedRange window, std::span<const JumpTrack> tracks,
                                                 const TrackIdSet &hiddenTrackIDs,
                                                 std::span<const ChartSeriesMap> chartData) {
    std::vector<VisibleTrackData> visible;
    for (std::size_t k = 0; k < chartData.size(); ++k) {
        if (auto data = makeVisibleTrackData(window, k, chartData[k], tracks, hiddenTrackIDs)) {
            visible.push_back(std::move(*data));
        }
    }
    return visible;
}

std::vector<VisibleHorizontalDistanceTrackData>
visibleHorizontalDistanceTracks(ClosedRange window, std::span<const JumpTrack> tracks,
                                const TrackIdSet &hiddenTrackIDs, const DerivedJumpData &derived) {
    std::vector<VisibleHorizontalDistanceTrackData> visible;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const JumpTrack &track = tracks[i];
        if (hiddenTrackIDs.contains(track.id())) continue;
        const auto entry = derived.horizontalDistanceData.find(track.id());
        if (entry == derived.horizontalDistanceData.end()) continue;
        const bool isAscending = track.isElapsedAscending();
        visible.push_back({track.id(), static_cast<std::int64_t>(i), track.jumperName(), track.jumperColor(),
                           i == 0, limitedToWindow(entry->second.traveled, window, isAscending),
                           limitedToWindow(entry->second.fromExit, window, isAscending)});
    }
    return visible;
}

// The separations are measured from the primary jumper, so they vanish while the primary track is hidden.
std::vector<CompanionDistanceData> visibleDistanceData(ClosedRange window, std::span<const JumpTrack> tracks,
                                                       const TrackIdSet &hiddenTrackIDs,
                                                       std::span<const CompanionDistanceData> distanceData) {
    std::vector<CompanionDistanceData> visible;
    const JumpTrack &primary = tracks.front();
    if (hiddenTrackIDs.contains(primary.id())) return visible;
    for (const CompanionDistanceData &distances : distanceData) {
        if (!hiddenTrackIDs.contains(distances.id)) {
            visible.push_back(filtered(distances, window, primary.isElapsedAscending()));
        }
    }
    return visible;
}

std::vector<VisibleMapSegment>
visibleMapSegments(ClosedRange window, std::span<const JumpTrack *const> visible, const ZoomState &zoom) {
    std::vector<VisibleMapSegment> segments;
    for (std::size_t k = 0; k < visible.size(); ++k) {
        auto trackSegments = mapSegments(window, k, *visible[k], zoom);
        segments.insert(segments.end(), std::make_move_iterator(trackSegments.begin()),
                        std::make_move_iterator(trackSegments.end()));
    }
    return segments;
}

} // namespace

VisibleData updateVisibleData(std::span<const JumpTrack> tracks, const TrackIdSet &hiddenTrackIDs,
                              const ZoomState &zoom, const DerivedJumpData &derived) {
    if (tracks.empty()) return {};
    const ClosedRange window = displayWindow(zoom.zoomRange, tracks);
    const std::vector<const JumpTrack *> visible = visibleTracks(tracks, hiddenTrackIDs);
    VisibleData data;
    data.visibleChartTracks = visibleChartTracks(window, tracks, hiddenTrackIDs, derived.chartData);
    data.visibleHorizontalDistanceTracks =
        visibleHorizontalDistanceTracks(window, tracks, hiddenTrackIDs, derived);
    data.visibleDistanceDataCache = visibleDistanceData(window, tracks, hiddenTrackIDs, derived.distanceData);
    data.visibleMapSegments = visibleMapSegments(window, visible, zoom);
    if (zoom.zoomRange && !visible.empty()) data.visibleMapRegionCache = fittedMapRegion(window, visible);
    return data;
}

std::optional<VisibleTrackData> makeVisibleTrackData(ClosedRange window, std::size_t trackIndex,
                                                     const ChartSeriesMap &series,
                                                     std::span<const JumpTrack> tracks,
                                                     const TrackIdSet &hiddenTrackIDs) {
    if (trackIndex >= tracks.size()) return std::nullopt;
    const JumpTrack &track = tracks[trackIndex];
    if (hiddenTrackIDs.contains(track.id())) return std::nullopt;
    VisibleTrackData data{track.id(),         static_cast<std::int64_t>(trackIndex),
                          track.jumperName(), track.jumperColor(),
                          trackIndex == 0,    {}};
    for (DataSeries kind : allDataSeries) {
        data.seriesData[kind] = limitedToWindow(series[kind], window, track.isElapsedAscending());
    }
    return data;
}

CompanionDistanceData filtered(const CompanionDistanceData &distances, ClosedRange window, bool isAscending) {
    CompanionDistanceData inWindow{distances.id, distances.companionName, distances.companionColor, {}};
    for (DistanceSeries kind : allDistanceSeries) {
        inWindow.data[kind] = limitedToWindow(distances.data[kind], window, isAscending);
    }
    return inWindow;
}

} // namespace korvanta
