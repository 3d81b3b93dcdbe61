#include "model/ChartDataComparison.h"
#include "model/Executor.h"
#include "model/JumpLoad.h"
#include "model/KorvantaModel.h"
#include "model/QmlForms.h"

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <algorithm>

namespace korvanta {

namespace {

const std::string failedToLoadText = "Failed to load jump data";

} // namespace

void KorvantaModel::loadGroup(const JumpGroup &group) {
    setIsLoading(true);
    std::vector<JumpFileEntry> entries{group.primaryEntry};
    entries.insert(entries.end(), group.companionEntries.begin(), group.companionEntries.end());
    std::vector<Jumper> jumpers = jumpers_;
    const DerivationFlags flags = derivationFlags();
    const std::optional<ZoomMode> zoomMode = activeZoomMode_;
    // The points are shared, not copied. Comparing the new chart data with them happens off the main thread.
    ChartDataComparison comparison{.comparedWith = derived_.chartData, .isEqual = false};
    const std::int64_t revision = incrementLoadRevision();

    // The tracks of the previous jump stay until the result arrives.
    executor_.runInBackground([model = QPointer<KorvantaModel>(this), executor = &executor_,
                               access = &folderAccess_, entries = std::move(entries),
                               jumpers = std::move(jumpers), flags, zoomMode,
                               comparison = std::move(comparison), revision]() mutable {
        JumpLoadOutcome outcome = loadJumpTracks(entries, jumpers, flags, *access, *executor);
        if (auto *failure = std::get_if<JumpLoadFailure>(&outcome)) {
            executor->postToMain([model, revision, message = std::move(failure->message)] {
                if (model) model->applyLoadFailure(revision, message);
            });
            return;
        }
        auto jump = std::get<LoadedJump>(std::move(outcome));
        comparison.isEqual = equalChartData(jump.derived.chartData, comparison.comparedWith, *executor);
        executor->postToMain([model, revision, zoomMode, jump = std::move(jump),
                              comparison = std::move(comparison)]() mutable {
            if (model) model->applyLoadedTracks(revision, std::move(jump), zoomMode, comparison);
        });
    });
}

void KorvantaModel::loadGroup(const QString &groupID) {
    if (const JumpGroup *group = findGroup(groupID)) loadGroup(JumpGroup(*group));
}

void KorvantaModel::applyLoadedTracks(std::int64_t revision, LoadedJump jump,
                                      std::optional<ZoomMode> zoomMode,
                                      const ChartDataComparison &comparison) {
    if (revision != loadRevision_) return;
    // The units or the altitude reference changed while the jump loaded: it is shown in the ones now in
    // force.
    const bool isDerivedAnew = jump.derivedWith != derivationFlags();
    if (isDerivedAnew) jump.derived = deriveJumpData(jump.tracks, derivationFlags());
    setTracks(std::move(jump.tracks));
    // The comparison made off the main thread holds for the data it compared while the model still holds
    // the points it compared them with.
    if (!isDerivedAnew && sharesChartPoints(comparison.comparedWith, derived_.chartData))
        assignCompared(derived_.chartData, std::move(jump.derived.chartData), !comparison.isEqual,
                       &KorvantaModel::chartDataChanged);
    else
        setChartData(std::move(jump.derived.chartData));
    setDistanceData(std::move(jump.derived.distanceData));
    setHorizontalDistanceData(std::move(jump.derived.horizontalDistanceData));
    setErrorMessage(std::nullopt);
    setHoveredSeconds(std::nullopt);
    setHiddenTrackIDs({});
    setIsLoading(false);
    // The zoom in force when the jump was picked carries over to it; the mode itself is left as it is now.
    if (zoomMode)
        applyZoomMode(*zoomMode);
    else
        setZoomRange(std::nullopt);
    // Last, so that the map frames the new jump with everything else in place.
    incrementCameraUpdateTrigger();
}

void KorvantaModel::applyLoadFailure(std::int64_t revision, std::optional<std::string> message) {
    if (revision != loadRevision_) return;
    clearTrackData();
    setErrorMessage(message.value_or(failedToLoadText));
    setIsLoading(false);
}

void KorvantaModel::clearTrackData() {
    setTracks({});
    setChartData({});
    setDistanceData({});
    setHorizontalDistanceData({});
    replace(visibleChartTracks_, {}, &KorvantaModel::visibleChartTracksChanged);
    replace(visibleHorizontalDistanceTracks_, {}, &KorvantaModel::visibleHorizontalDistanceTracksChanged);
    replace(visibleMapSegments_, {}, &KorvantaModel::visibleMapSegmentsChanged);
    replace(visibleDistanceDataCache_, {}, &KorvantaModel::visibleDistanceDataCacheChanged);
    assign(visibleMapRegionCache_, std::optional<MapRegion>(), &KorvantaModel::visibleMapRegionCacheChanged);
}

void KorvantaModel::selectNextGroup() {
    if (jumpGroups_.empty() || !sidebarSelection_) return;
    if (sidebarSelection_->isOverview()) {
        selectGroup(jumpGroups_.front());
        return;
    }
    const auto current = std::ranges::find(jumpGroups_, *sidebarSelection_->group());
    if (current == jumpGroups_.end() || current + 1 == jumpGroups_.end()) return;
    selectGroup(*(current + 1));
}

void KorvantaModel::selectPreviousGroup() {
    if (jumpGroups_.empty() || !sidebarSelection_ || sidebarSelection_->isOverview()) return;
    const auto current = std::ranges::find(jumpGroups_, *sidebarSelection_->group());
    if (current == jumpGroups_.end()) return;
    if (current == jumpGroups_.begin()) {
        // Above the first jump is the overview; the loaded tracks stay behind it.
        setSidebarSelection(SidebarSelection::overview());
        setSelectedGroup(std::nullopt);
        return;
    }
    selectGroup(*(current - 1));
}

void KorvantaModel::selectGroup(const JumpGroup &group) {
    const JumpGroup selected = group; // `group` may live in a list that the assignments below replace
    setSelectedGroup(selected);
    setSidebarSelection(SidebarSelection::jumpGroup(selected));
    loadGroup(selected);
}

// The first instant of the day in the local time zone, so the day filter follows the user's calendar.
void KorvantaModel::selectDay(std::optional<Instant> day) {
    if (!day) {
        setOverviewSelectedDay(std::nullopt);
        return;
    }
    const QDate date = dateTimeOf(*day).toLocalTime().date();
    setOverviewSelectedDay(instantOf(date.startOfDay()));
}

void KorvantaModel::selectDay(const QVariant &day) {
    if (day.metaType().id() == QMetaType::QDate) {
        setOverviewSelectedDay(instantOf(day.toDate().startOfDay()));
        return;
    }
    const QDateTime dateTime = day.toDateTime();
    selectDay(dateTime.isValid() ? std::optional(instantOf(dateTime)) : std::nullopt);
}

void KorvantaModel::toggleTrackVisibility(const Uuid &trackID) {
    changeInPlace(
        hiddenTrackIDs_,
        [&](TrackIdSet &ids) {
            if (!ids.erase(trackID)) ids.insert(trackID);
        },
        &KorvantaModel::hiddenTrackIDsChanged);
    updateVisibleData();
    // A named zoom spans the tracks now visible.
    if (activeZoomMode_) applyZoomMode(*activeZoomMode_);
    incrementCameraUpdateTrigger();
}

void KorvantaModel::toggleTrackVisibility(const QString &trackID) {
    if (const auto id = uuidFromText(trackID)) toggleTrackVisibility(*id);
}

const JumpGroup *KorvantaModel::findGroup(const QString &groupID) const {
    const auto id = uuidFromText(groupID);
    if (!id) return nullptr;
    const auto found = std::ranges::find(jumpGroups_, *id, &JumpGroup::id);
    return found == jumpGroups_.end() ? nullptr : &*found;
}

} // namespace korvanta
