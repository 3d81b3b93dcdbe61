#include "core/DerivedJumpData.h"
#include "core/HoverSnap.h"
#include "core/HoveredPoints.h"
#include "core/VisibleData.h"
#include "core/Zoom.h"
#include "model/KorvantaModel.h"

namespace korvanta {

void KorvantaModel::recomputeDerivedData() {
    DerivedJumpData derived = deriveJumpData(tracks_, derivationFlags());
    setChartData(std::move(derived.chartData));
    setHorizontalDistanceData(std::move(derived.horizontalDistanceData));
    // Rebuilt in place, one companion at a time, each change notified.
    changeInPlace(
        derived_.distanceData, [](auto &list) { list.clear(); }, &KorvantaModel::distanceDataChanged);
    for (CompanionDistanceData &companion : derived.distanceData) {
        changeInPlace(
            derived_.distanceData, [&](auto &list) { list.push_back(std::move(companion)); },
            &KorvantaModel::distanceDataChanged);
    }
    updateVisibleData();
}

void KorvantaModel::updateVisibleData() {
    VisibleData visible = korvanta::updateVisibleData(tracks_, hiddenTrackIDs_,
                                                      ZoomState{activeZoomMode_, zoomRange_}, derived_);
    if (tracks_.empty()) {
        replace(visibleChartTracks_, {}, &KorvantaModel::visibleChartTracksChanged);
        replace(visibleHorizontalDistanceTracks_, {}, &KorvantaModel::visibleHorizontalDistanceTracksChanged);
        replace(visibleMapSegments_, {}, &KorvantaModel::visibleMapSegmentsChanged);
        replace(visibleDistanceDataCache_, {}, &KorvantaModel::visibleDistanceDataCacheChanged);
        assign(visibleMapRegionCache_, std::optional<MapRegion>(),
               &KorvantaModel::visibleMapRegionCacheChanged);
        return;
    }
    replace(visibleChartTracks_, std::move(visible.visibleChartTracks),
            &KorvantaModel::visibleChartTracksChanged);
    replace(visibleHorizontalDistanceTracks_, std::move(visible.visibleHorizontalDistanceTracks),
            &KorvantaModel::visibleHorizontalDistanceTracksChanged);
    replace(visibleDistanceDataCache_, std::move(visible.visibleDistanceDataCache),
            &KorvantaModel::visibleDistanceDataCacheChanged);
    replace(visibleMapSegments_, std::move(visible.visibleMapSegments),
            &KorvantaModel::visibleMapSegmentsChanged);
    assign(visibleMapRegionCache_, visible.visibleMapRegionCache,
           &KorvantaModel::visibleMapRegionCacheChanged);
}

std::vector<const JumpTrack *> KorvantaModel::visibleTracks() const {
    return korvanta::visibleTracks(tracks_, hiddenTrackIDs_);
}

ClosedRange KorvantaModel::fullTimeRange() const {
    return korvanta::fullTimeRange(tracks_);
}

// Sets the zoom range only: callers assign the mode first, or re-apply the mode in force.
void KorvantaModel::applyZoomMode(ZoomMode mode) {
    setZoomRange(zoomSpan(mode, visibleTracks()));
}

void KorvantaModel::resetZoom() {
    const ZoomState whole = korvanta::resetZoom();
    setActiveZoomMode(whole.activeZoomMode);
    setZoomRange(whole.zoomRange);
}

void KorvantaModel::toggleZoom() {
    const auto next = korvanta::toggleZoom(ZoomState{activeZoomMode_, zoomRange_}, tracks_, hiddenTrackIDs_);
    if (!next) return;
    setActiveZoomMode(next->activeZoomMode);
    setZoomRange(next->zoomRange);
}

// Only the hovered time changes; the charts and the map read it, so the visible caches stay as they are.
void KorvantaModel::hover(std::optional<double> seconds) {
    setHoveredSeconds(snappedHoverTime(seconds, tracks_));
}

std::vector<std::optional<FlySightDataPoint>> KorvantaModel::hoveredPoints() const {
    return korvanta::hoveredPoints(hoveredSeconds_, visibleTracks());
}

std::optional<MapLine> KorvantaModel::jumpRunLine() const {
    return korvanta::jumpRunLine(tracks_);
}

} // namespace korvanta
