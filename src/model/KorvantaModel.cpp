#include "model/KorvantaModel.h"

#include "model/SettingsStore.h"
#include "model/WrappingCount.h"

namespace korvanta {

KorvantaModel::KorvantaModel(SettingsStore &settings, FolderAccess &folderAccess, Executor &executor,
                             const QLocale &locale, QObject *parent)
    : QObject(parent)
    , settings_(settings)
    , folderAccess_(folderAccess)
    , executor_(executor)
    , locale_(locale) {
    connect(this, &KorvantaModel::tracksChanged, this, &KorvantaModel::visibleTracksChanged);
    connect(this, &KorvantaModel::hiddenTrackIDsChanged, this, &KorvantaModel::visibleTracksChanged);
    connect(this, &KorvantaModel::visibleTracksChanged, this, &KorvantaModel::hoveredPointsChanged);
    connect(this, &KorvantaModel::hoveredSecondsChanged, this, &KorvantaModel::hoveredPointsChanged);

    readStoredSettings();
    // Queued, like a notification delivered on the main queue: the store emits inside its writes, and the
    // observer must not run in the middle of the model's own assignment.
    defaultsObserver_ = connect(&settings_, &SettingsStore::changed, this,
                                &KorvantaModel::userDefaultsDidChange, Qt::QueuedConnection);
    emit defaultsObserverChanged();
}

void KorvantaModel::setSelectedGroup(std::optional<JumpGroup> group) {
    assign(selectedGroup_, std::move(group), &KorvantaModel::selectedGroupChanged);
}

void KorvantaModel::setSidebarSelection(std::optional<SidebarSelection> selection) {
    assign(sidebarSelection_, std::move(selection), &KorvantaModel::sidebarSelectionChanged);
}

void KorvantaModel::setOverviewMode(OverviewMode mode) {
    assign(overviewMode_, mode, &KorvantaModel::overviewModeChanged);
}

void KorvantaModel::setOverviewTimeRange(OverviewTimeRange range) {
    assign(overviewTimeRange_, range, &KorvantaModel::overviewTimeRangeChanged);
}

void KorvantaModel::setErrorMessage(std::optional<std::string> message) {
    assign(errorMessage_, std::move(message), &KorvantaModel::errorMessageChanged);
}

void KorvantaModel::setHoveredSeconds(std::optional<double> seconds) {
    assign(hoveredSeconds_, seconds, &KorvantaModel::hoveredSecondsChanged);
}

void KorvantaModel::setZoomRange(std::optional<ClosedRange> range) {
    assign(zoomRange_, range, &KorvantaModel::zoomRangeChanged);
    updateVisibleData();
}

void KorvantaModel::setActiveZoomMode(std::optional<ZoomMode> mode) {
    assign(activeZoomMode_, mode, &KorvantaModel::activeZoomModeChanged);
}

void KorvantaModel::setJumpGroups(std::vector<JumpGroup> groups) {
    assign(jumpGroups_, std::move(groups), &KorvantaModel::jumpGroupsChanged);
}

void KorvantaModel::setOverviewSelectedDay(std::optional<Instant> day) {
    assign(overviewSelectedDay_, day, &KorvantaModel::overviewSelectedDayChanged);
}

void KorvantaModel::setTracks(std::vector<JumpTrack> tracks) {
    replace(tracks_, std::move(tracks), &KorvantaModel::tracksChanged);
}

void KorvantaModel::setIsLoading(bool isLoading) {
    assign(isLoading_, isLoading, &KorvantaModel::isLoadingChanged);
}

void KorvantaModel::setHiddenTrackIDs(TrackIdSet ids) {
    assign(hiddenTrackIDs_, std::move(ids), &KorvantaModel::hiddenTrackIDsChanged);
    updateVisibleData();
}

void KorvantaModel::setChartData(ChartDataList chartData) {
    assign(derived_.chartData, std::move(chartData), &KorvantaModel::chartDataChanged);
}

void KorvantaModel::setDistanceData(CompanionDistanceList distanceData) {
    replace(derived_.distanceData, std::move(distanceData), &KorvantaModel::distanceDataChanged);
}

void KorvantaModel::setHorizontalDistanceData(HorizontalDistanceMap horizontalDistanceData) {
    replace(derived_.horizontalDistanceData, std::move(horizontalDistanceData),
            &KorvantaModel::horizontalDistanceDataChanged);
}

void KorvantaModel::incrementCameraUpdateTrigger() {
    assign(cameraUpdateTrigger_, nextCount(cameraUpdateTrigger_), &KorvantaModel::cameraUpdateTriggerChanged);
}

std::int64_t KorvantaModel::incrementJumpGroupsRevision() {
    assign(jumpGroupsRevision_, nextCount(jumpGroupsRevision_), &KorvantaModel::jumpGroupsRevisionChanged);
    return jumpGroupsRevision_;
}

std::int64_t KorvantaModel::incrementLoadRevision() {
    assign(loadRevision_, nextCount(loadRevision_), &KorvantaModel::loadRevisionChanged);
    return loadRevision_;
}

} // namespace korvanta
