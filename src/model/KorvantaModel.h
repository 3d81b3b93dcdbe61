#pragma once

#include "core/ChartSeriesData.h"
#include "core/CompanionDistanceData.h"
#include "core/DerivedJumpData.h"
#include "core/DisplayWindow.h"
#include "core/JumpGroup.h"
#include "core/JumpRunLine.h"
#include "core/JumpTrack.h"
#include "core/Jumper.h"
#include "core/MapRegion.h"
#include "core/OverviewOptions.h"
#include "core/SeriesKinds.h"
#include "core/SidebarSelection.h"
#include "core/VisibleMapSegment.h"
#include "core/VisibleTrackData.h"
#include "core/VisibleTracks.h"
#include "core/ZoomMode.h"
#include "model/SeriesSetTexts.h"
#include "track/FlySightRecords.h"
#include "track/Instant.h"
#include "track/Uuid.h"

#include <QLocale>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace korvanta {

class Executor;
class FolderAccess;
struct ChartDataComparison;
struct LoadedJump;
class SettingsStore;

using JumperAccessMap = std::map<Uuid, std::string>; // jumper id -> the folder whose access was started
using ChartDataList = std::vector<ChartSeriesMap>;
using HorizontalDistanceMap = std::unordered_map<Uuid, HorizontalDistanceSeriesData>;
using CompanionDistanceList = std::vector<CompanionDistanceData>;
using VisibleTrackList = std::vector<VisibleTrackData>;
using VisibleHorizontalDistanceList = std::vector<VisibleHorizontalDistanceTrackData>;
using VisibleMapSegmentList = std::vector<VisibleMapSegment>;

// The application's state: the folders and their jumpers, the jump list, the selected jump with its tracks
// and everything derived from them for the visible time window, and the persisted settings. Main thread
// only; the scan and the load run on the executor and hand their results back by revision, so a newer
// request supersedes an older one.
//
// Every stored property notifies by one rule: assigning a value equal to the stored one stores it silently
// (jumpers, groups and the selection compare by id), values without equality (the tracks, the separations,
// the visible lists) and every in-place change of a collection always notify, and a property's action runs
// after every assignment, notified or not.
//
// QML reads each property in a QML-friendly form (ids as UUID texts, small lists as maps, optionals as
// undefined); the per-sample lists are handed on as their C++ values, which the chart and map items read.
class KorvantaModel : public QObject {
    Q_OBJECT

    Q_PROPERTY(QVariantList jumpers READ qmlJumpers NOTIFY jumpersChanged)
    Q_PROPERTY(QVariantMap jumperAccessingURLs READ qmlJumperAccessingURLs NOTIFY jumperAccessingURLsChanged)
    Q_PROPERTY(QVariantList jumpGroups READ qmlJumpGroups NOTIFY jumpGroupsChanged)
    // The group's id; writing finds the group in the jump list, undefined for none.
    Q_PROPERTY(
        QVariant selectedGroup READ qmlSelectedGroup WRITE setQmlSelectedGroup NOTIFY selectedGroupChanged)
    // "overview", a group's id, or undefined for none.
    Q_PROPERTY(QVariant sidebarSelection READ qmlSidebarSelection WRITE setQmlSidebarSelection NOTIFY
                   sidebarSelectionChanged)
    Q_PROPERTY(QString overviewMode READ qmlOverviewMode WRITE setQmlOverviewMode NOTIFY overviewModeChanged)
    Q_PROPERTY(QString overviewTimeRange READ qmlOverviewTimeRange WRITE setQmlOverviewTimeRange NOTIFY
                   overviewTimeRangeChanged)
    Q_PROPERTY(QVariant overviewSelectedDay READ qmlOverviewSelectedDay NOTIFY overviewSelectedDayChanged)
    // Per track: id, jumperName, jumperColor, isPrimary.
    Q_PROPERTY(QVariantList tracks READ qmlTracks NOTIFY tracksChanged)
    Q_PROPERTY(QVariant errorMessage READ qmlErrorMessage WRITE setQmlErrorMessage NOTIFY errorMessageChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(qint64 cameraUpdateTrigger READ cameraUpdateTrigger NOTIFY cameraUpdateTriggerChanged)
    Q_PROPERTY(QStringList hiddenTrackIDs READ qmlHiddenTrackIDs NOTIFY hiddenTrackIDsChanged)
    Q_PROPERTY(bool useMetric READ useMetric WRITE setUseMetric NOTIFY useMetricChanged)
    Q_PROPERTY(bool useAGL READ useAGL WRITE setUseAGL NOTIFY useAGLChanged)
    // Raw texts in the series' declaration order.
    Q_PROPERTY(
        QStringList enabledSeries READ qmlEnabledSeries WRITE setQmlEnabledSeries NOTIFY enabledSeriesChanged)
    Q_PROPERTY(bool defaultsObserver READ hasDefaultsObserver NOTIFY defaultsObserverChanged)
    Q_PROPERTY(QVariant hoveredSeconds READ qmlHoveredSeconds WRITE setQmlHoveredSeconds NOTIFY
                   hoveredSecondsChanged)
    // {lo, hi} in seconds, or undefined for the whole jump.
    Q_PROPERTY(QVariant zoomRange READ qmlZoomRange WRITE setQmlZoomRange NOTIFY zoomRangeChanged)
    // "freefall", "canopy", "freefallAndCanopy", or undefined.
    Q_PROPERTY(QVariant activeZoomMode READ qmlActiveZoomMode WRITE setQmlActiveZoomMode NOTIFY
                   activeZoomModeChanged)
    Q_PROPERTY(korvanta::ChartDataList chartData READ chartData NOTIFY chartDataChanged)
    Q_PROPERTY(korvanta::CompanionDistanceList distanceData READ distanceData NOTIFY distanceDataChanged)
    Q_PROPERTY(korvanta::VisibleTrackList visibleChartTracks READ visibleChartTracks NOTIFY
                   visibleChartTracksChanged)
    Q_PROPERTY(korvanta::HorizontalDistanceMap horizontalDistanceData READ horizontalDistanceData NOTIFY
                   horizontalDistanceDataChanged)
    Q_PROPERTY(korvanta::VisibleHorizontalDistanceList visibleHorizontalDistanceTracks READ
                   visibleHorizontalDistanceTracks NOTIFY visibleHorizontalDistanceTracksChanged)
    Q_PROPERTY(korvanta::VisibleMapSegmentList visibleMapSegments READ visibleMapSegments NOTIFY
                   visibleMapSegmentsChanged)
    Q_PROPERTY(korvanta::CompanionDistanceList visibleDistanceDataCache READ visibleDistanceDataCache NOTIFY
                   visibleDistanceDataCacheChanged)
    Q_PROPERTY(qint64 jumpGroupsRevision READ jumpGroupsRevision NOTIFY jumpGroupsRevisionChanged)
    Q_PROPERTY(qint64 loadRevision READ loadRevision NOTIFY loadRevisionChanged)
    // {latitude, longitude, latitudeDelta, longitudeDelta}, or undefined.
    Q_PROPERTY(
        QVariant visibleMapRegionCache READ qmlVisibleMapRegionCache NOTIFY visibleMapRegionCacheChanged)
    Q_PROPERTY(QStringList enabledDistanceSeries READ qmlEnabledDistanceSeries WRITE
                   setQmlEnabledDistanceSeries NOTIFY enabledDistanceSeriesChanged)

    // Computed from the stored properties.
    Q_PROPERTY(QStringList jumperColors READ qmlJumperColors CONSTANT)
    Q_PROPERTY(QVariantList visibleTracks READ qmlVisibleTracks NOTIFY visibleTracksChanged)
    Q_PROPERTY(QVariantMap fullTimeRange READ qmlFullTimeRange NOTIFY tracksChanged)
    // Per visible track: {latitude, longitude, altitudeMSL}, or undefined when it has no sample near the
    // time.
    Q_PROPERTY(QVariantList hoveredPoints READ qmlHoveredPoints NOTIFY hoveredPointsChanged)
    // {start: {latitude, longitude}, end: {...}}, or undefined.
    Q_PROPERTY(QVariant jumpRunLine READ qmlJumpRunLine NOTIFY tracksChanged)

public:
    // The settings, the folder access and the executor outlive the model and every task it starts.
    // `locale` decides "useMetric" while the setting is absent.
    KorvantaModel(SettingsStore &settings, FolderAccess &folderAccess, Executor &executor,
                  const QLocale &locale = QLocale(), QObject *parent = nullptr);

    // The stored properties, in their C++ form.
    const std::vector<Jumper> &jumpers() const { return jumpers_; }
    const JumperAccessMap &jumperAccessingURLs() const { return jumperAccessingURLs_; }
    const std::vector<JumpGroup> &jumpGroups() const { return jumpGroups_; }
    const std::optional<JumpGroup> &selectedGroup() const { return selectedGroup_; }
    const std::optional<SidebarSelection> &sidebarSelection() const { return sidebarSelection_; }
    OverviewMode overviewMode() const { return overviewMode_; }
    OverviewTimeRange overviewTimeRange() const { return overviewTimeRange_; }
    std::optional<Instant> overviewSelectedDay() const { return overviewSelectedDay_; }
    const std::vector<JumpTrack> &tracks() const { return tracks_; }
    const std::optional<std::string> &errorMessage() const { return errorMessage_; }
    bool isLoading() const { return isLoading_; }
    std::int64_t cameraUpdateTrigger() const { return cameraUpdateTrigger_; }
    const TrackIdSet &hiddenTrackIDs() const { return hiddenTrackIDs_; }
    bool useMetric() const { return useMetric_; }
    bool useAGL() const { return useAGL_; }
    const DataSeriesSet &enabledSeries() const { return enabledSeries_; }
    bool hasDefaultsObserver() const { return static_cast<bool>(defaultsObserver_); }
    std::optional<double> hoveredSeconds() const { return hoveredSeconds_; }
    std::optional<ClosedRange> zoomRange() const { return zoomRange_; }
    std::optional<ZoomMode> activeZoomMode() const { return activeZoomMode_; }
    const ChartDataList &chartData() const { return derived_.chartData; }
    const CompanionDistanceList &distanceData() const { return derived_.distanceData; }
    const VisibleTrackList &visibleChartTracks() const { return visibleChartTracks_; }
    const HorizontalDistanceMap &horizontalDistanceData() const { return derived_.horizontalDistanceData; }
    const VisibleHorizontalDistanceList &visibleHorizontalDistanceTracks() const {
        return visibleHorizontalDistanceTracks_;
    }
    const VisibleMapSegmentList &visibleMapSegments() const { return visibleMapSegments_; }
    const CompanionDistanceList &visibleDistanceDataCache() const { return visibleDistanceDataCache_; }
    std::int64_t jumpGroupsRevision() const { return jumpGroupsRevision_; }
    std::int64_t loadRevision() const { return loadRevision_; }
    const std::optional<MapRegion> &visibleMapRegionCache() const { return visibleMapRegionCache_; }
    const DistanceSeriesSet &enabledDistanceSeries() const { return enabledDistanceSeries_; }

    // Assignments that views make.
    void setSelectedGroup(std::optional<JumpGroup> group);
    void setSidebarSelection(std::optional<SidebarSelection> selection);
    void setOverviewMode(OverviewMode mode);
    void setOverviewTimeRange(OverviewTimeRange range);
    void setErrorMessage(std::optional<std::string> message);
    void setUseMetric(bool useMetric);
    void setUseAGL(bool useAGL);
    void setEnabledSeries(DataSeriesSet series);
    void setEnabledDistanceSeries(DistanceSeriesSet series);
    // In-place changes of the two series sets: they notify and are stored even when nothing changed.
    void insertEnabledSeries(DataSeries series);
    void removeEnabledSeries(DataSeries series);
    void insertEnabledDistanceSeries(DistanceSeries series);
    void removeEnabledDistanceSeries(DistanceSeries series);
    void setHoveredSeconds(std::optional<double> seconds);
    void setZoomRange(std::optional<ClosedRange> range);
    void setActiveZoomMode(std::optional<ZoomMode> mode);

    // Folders.
    Q_INVOKABLE void restoreSavedFolders();
    Q_INVOKABLE void openFolder(const QString &folder);
    Q_INVOKABLE void addCompanionFolder(const QString &folder);
    void removeCompanion(const Uuid &jumperID);
    Q_INVOKABLE void removeCompanion(const QString &jumperID);
    Q_INVOKABLE void closeFolder();
    // The stored companion bookmarks; empty unless the setting is a list of bookmarks.
    QList<QByteArray> loadCompanionBookmarks() const;

    // The jump list.
    Q_INVOKABLE void reloadJumpGroups();

    // The selected jump.
    void loadGroup(const JumpGroup &group);
    Q_INVOKABLE void loadGroup(const QString &groupID);
    Q_INVOKABLE void selectNextGroup();
    Q_INVOKABLE void selectPreviousGroup();
    void selectDay(std::optional<Instant> day);
    Q_INVOKABLE void selectDay(const QVariant &day);
    void toggleTrackVisibility(const Uuid &trackID);
    Q_INVOKABLE void toggleTrackVisibility(const QString &trackID);

    // Derived data, the display window, zoom and hover.
    Q_INVOKABLE void recomputeDerivedData();
    void updateVisibleData();
    std::vector<const JumpTrack *> visibleTracks() const;
    ClosedRange fullTimeRange() const;
    void applyZoomMode(ZoomMode mode);
    Q_INVOKABLE void applyZoomMode(const QString &mode);
    Q_INVOKABLE void resetZoom();
    Q_INVOKABLE void toggleZoom();
    // The time under the pointer, snapped to the primary track's samples; none when it left the charts.
    void hover(std::optional<double> seconds);
    Q_INVOKABLE void hover(const QVariant &seconds);
    std::vector<std::optional<FlySightDataPoint>> hoveredPoints() const;
    std::optional<MapLine> jumpRunLine() const;

    // Texts in the chosen units.
    QString unit(DataSeries series) const;
    Q_INVOKABLE QString unit(const QString &series) const;
    QString formattedValue(DataSeries series, double value) const;
    Q_INVOKABLE QString formattedValue(const QString &series, double value) const;
    Q_INVOKABLE QString formatAltitude(double metres) const;
    Q_INVOKABLE QString formatSpeed(double metresPerSecond) const;
    Q_INVOKABLE QString formatDuration(double seconds) const;
    // The colour a track is drawn in on the charts: the adaptive primary colour for the primary jumper,
    // else the jumper's own colour.
    Q_INVOKABLE QString chartColor(bool isPrimary, const QString &jumperColor, bool isDarkAppearance) const;

    // The QML forms of the properties.
    QVariantList qmlJumpers() const;
    QVariantMap qmlJumperAccessingURLs() const;
    QVariantList qmlJumpGroups() const;
    QVariant qmlSelectedGroup() const;
    void setQmlSelectedGroup(const QVariant &groupID);
    QVariant qmlSidebarSelection() const;
    void setQmlSidebarSelection(const QVariant &selection);
    QString qmlOverviewMode() const;
    void setQmlOverviewMode(const QString &mode);
    QString qmlOverviewTimeRange() const;
    void setQmlOverviewTimeRange(const QString &range);
    QVariant qmlOverviewSelectedDay() const;
    QVariantList qmlTracks() const;
    QVariant qmlErrorMessage() const;
    void setQmlErrorMessage(const QVariant &message);
    QStringList qmlHiddenTrackIDs() const;
    QStringList qmlEnabledSeries() const;
    void setQmlEnabledSeries(const QStringList &series);
    QVariant qmlHoveredSeconds() const;
    void setQmlHoveredSeconds(const QVariant &seconds);
    QVariant qmlZoomRange() const;
    void setQmlZoomRange(const QVariant &range);
    QVariant qmlActiveZoomMode() const;
    void setQmlActiveZoomMode(const QVariant &mode);
    QVariant qmlVisibleMapRegionCache() const;
    QStringList qmlEnabledDistanceSeries() const;
    void setQmlEnabledDistanceSeries(const QStringList &series);
    QStringList qmlJumperColors() const;
    QVariantList qmlVisibleTracks() const;
    QVariantMap qmlFullTimeRange() const;
    QVariantList qmlHoveredPoints() const;
    QVariant qmlJumpRunLine() const;
    // Series menu toggles: an in-place insert or removal by raw text; unknown texts change nothing.
    Q_INVOKABLE void setSeriesEnabled(const QString &series, bool isEnabled);
    Q_INVOKABLE void setDistanceSeriesEnabled(const QString &series, bool isEnabled);

signals:
    void jumpersChanged();
    void jumperAccessingURLsChanged();
    void jumpGroupsChanged();
    void selectedGroupChanged();
    void sidebarSelectionChanged();
    void overviewModeChanged();
    void overviewTimeRangeChanged();
    void overviewSelectedDayChanged();
    void tracksChanged();
    void errorMessageChanged();
    void isLoadingChanged();
    void cameraUpdateTriggerChanged();
    void hiddenTrackIDsChanged();
    void useMetricChanged();
    void useAGLChanged();
    void enabledSeriesChanged();
    void defaultsObserverChanged();
    void hoveredSecondsChanged();
    void zoomRangeChanged();
    void activeZoomModeChanged();
    void chartDataChanged();
    void distanceDataChanged();
    void visibleChartTracksChanged();
    void horizontalDistanceDataChanged();
    void visibleHorizontalDistanceTracksChanged();
    void visibleMapSegmentsChanged();
    void visibleDistanceDataCacheChanged();
    void jumpGroupsRevisionChanged();
    void loadRevisionChanged();
    void visibleMapRegionCacheChanged();
    void enabledDistanceSeriesChanged();
    // Computed values: the visible tracks follow the tracks and the hidden set, the hovered points those and
    // the hovered time.
    void visibleTracksChanged();
    void hoveredPointsChanged();

private:
    using Signal = void (KorvantaModel::*)();

    // Stores the value; observers hear of it only when it differs from the one stored.
    template <typename T>
    void assign(T &stored, T value, Signal changed) {
        const bool isChanged = !(stored == value);
        stored = std::move(value);
        if (isChanged) emit(this->*changed)();
    }
    // Like `assign`, with the comparison already made.
    template <typename T>
    void assignCompared(T &stored, T value, bool isChanged, Signal changed) {
        stored = std::move(value);
        if (isChanged) emit(this->*changed)();
    }
    // For values without equality: every assignment is news.
    template <typename T>
    void replace(T &stored, T value, Signal changed) {
        stored = std::move(value);
        emit(this->*changed)();
    }
    // An in-place change of a collection is always news.
    template <typename T, typename Edit>
    void changeInPlace(T &stored, Edit edit, Signal changed) {
        edit(stored);
        emit(this->*changed)();
    }

    // Start-up and settings.
    void readStoredSettings();
    bool storedUseMetric() const;
    DerivationFlags derivationFlags() const { return {.useMetric = useMetric_, .useAGL = useAGL_}; }
    void userDefaultsDidChange();
    void writeEnabledSeries();
    void writeEnabledDistanceSeries();

    // Other assignments; their setters keep each property's rule and action in one place.
    void setJumpGroups(std::vector<JumpGroup> groups);
    void setOverviewSelectedDay(std::optional<Instant> day);
    void setTracks(std::vector<JumpTrack> tracks);
    void setIsLoading(bool isLoading);
    void setHiddenTrackIDs(TrackIdSet ids);
    void setChartData(ChartDataList chartData);
    void setDistanceData(CompanionDistanceList distanceData);
    void setHorizontalDistanceData(HorizontalDistanceMap horizontalDistanceData);
    void incrementCameraUpdateTrigger();
    std::int64_t incrementJumpGroupsRevision();
    std::int64_t incrementLoadRevision();

    // Folders.
    bool isFolderLoaded(const QString &folder) const;
    void appendJumper(const QString &folder);
    void writeCompanionBookmarks(const QList<QByteArray> &bookmarks);

    // Background results, applied only while their revision is the latest.
    void finishEmptyScan(std::int64_t revision);
    void applyScannedGroups(std::int64_t revision, std::vector<JumpGroup> groups);
    void applyLoadedTracks(std::int64_t revision, LoadedJump jump, std::optional<ZoomMode> zoomMode,
                           const ChartDataComparison &comparison);
    void applyLoadFailure(std::int64_t revision, std::optional<std::string> message);
    void clearTrackData();
    void selectGroup(const JumpGroup &group);
    const JumpGroup *findGroup(const QString &groupID) const;

    SettingsStore &settings_;
    FolderAccess &folderAccess_;
    Executor &executor_;
    QLocale locale_;

    std::vector<Jumper> jumpers_;
    JumperAccessMap jumperAccessingURLs_;
    std::vector<JumpGroup> jumpGroups_;
    std::optional<JumpGroup> selectedGroup_;
    std::optional<SidebarSelection> sidebarSelection_;
    OverviewMode overviewMode_ = OverviewMode::heatmap;
    OverviewTimeRange overviewTimeRange_ = OverviewTimeRange::oneYear;
    std::optional<Instant> overviewSelectedDay_;
    std::vector<JumpTrack> tracks_;
    std::optional<std::string> errorMessage_;
    bool isLoading_ = false;
    std::int64_t cameraUpdateTrigger_ = 0;
    TrackIdSet hiddenTrackIDs_;
    bool useMetric_ = true;
    bool useAGL_ = true;
    DataSeriesSet enabledSeries_{DataSeries::elevation, DataSeries::verticalSpeed};
    QMetaObject::Connection defaultsObserver_;
    std::optional<double> hoveredSeconds_;
    std::optional<ClosedRange> zoomRange_;
    std::optional<ZoomMode> activeZoomMode_ = ZoomMode::freefallAndCanopy;
    DerivedJumpData derived_; // chartData, distanceData and horizontalDistanceData
    VisibleTrackList visibleChartTracks_;
    VisibleHorizontalDistanceList visibleHorizontalDistanceTracks_;
    VisibleMapSegmentList visibleMapSegments_;
    CompanionDistanceList visibleDistanceDataCache_;
    std::int64_t jumpGroupsRevision_ = 0;
    std::int64_t loadRevision_ = 0;
    std::optional<MapRegion> visibleMapRegionCache_;
    DistanceSeriesSet enabledDistanceSeries_;
};

} // namespace korvanta
