#include "model/JumperColors.h"
#include "model/KorvantaModel.h"
#include "model/QmlForms.h"
#include "model/SeriesSetTexts.h"

namespace korvanta {

namespace {

const QString overviewText = QStringLiteral("overview");

QString textOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool isNone(const QVariant &value) {
    return !value.isValid() || value.isNull();
}

// Numbers only: a text is never read as a number here.
std::optional<double> numberOf(const QVariant &value) {
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toDouble();
    default:
        return std::nullopt;
    }
}

std::string_view zoomModeName(ZoomMode mode) {
    switch (mode) {
    case ZoomMode::freefall:
        return "freefall";
    case ZoomMode::canopy:
        return "canopy";
    case ZoomMode::freefallAndCanopy:
        break;
    }
    return "freefallAndCanopy";
}

std::optional<ZoomMode> zoomModeNamed(const QString &name) {
    for (ZoomMode mode : allZoomModes) {
        if (textOf(zoomModeName(mode)) == name) return mode;
    }
    return std::nullopt;
}

QVariantMap rangeForm(ClosedRange range) {
    return {{QStringLiteral("lo"), range.lo}, {QStringLiteral("hi"), range.hi}};
}

QVariantMap pointForm(const FlySightDataPoint &point) {
    QVariantMap form = coordinateForm(point.coordinate);
    form.insert(QStringLiteral("altitudeMSL"), point.altitudeMSL);
    return form;
}

} // namespace

QVariantList KorvantaModel::qmlJumpers() const {
    QVariantList list;
    for (const Jumper &jumper : jumpers_) list.append(jumperForm(jumper));
    return list;
}

QVariantMap KorvantaModel::qmlJumperAccessingURLs() const {
    QVariantMap map;
    for (const auto &[id, folder] : jumperAccessingURLs_)
        map.insert(idText(id), QString::fromStdString(folder));
    return map;
}

QVariantList KorvantaModel::qmlJumpGroups() const {
    QVariantList list;
    for (const JumpGroup &group : jumpGroups_) list.append(jumpGroupForm(group));
    return list;
}

QVariant KorvantaModel::qmlSelectedGroup() const {
    return selectedGroup_ ? QVariant(idText(selectedGroup_->id)) : QVariant();
}

void KorvantaModel::setQmlSelectedGroup(const QVariant &groupID) {
    if (isNone(groupID)) {
        setSelectedGroup(std::nullopt);
        return;
    }
    if (const JumpGroup *group = findGroup(groupID.toString())) setSelectedGroup(*group);
}

QVariant KorvantaModel::qmlSidebarSelection() const {
    if (!sidebarSelection_) return {};
    return sidebarSelection_->isOverview() ? overviewText : idText(sidebarSelection_->group()->id);
}

void KorvantaModel::setQmlSidebarSelection(const QVariant &selection) {
    if (isNone(selection)) {
        setSidebarSelection(std::nullopt);
        return;
    }
    const QString text = selection.toString();
    if (text == overviewText) {
        setSidebarSelection(SidebarSelection::overview());
        return;
    }
    if (const JumpGroup *group = findGroup(text)) setSidebarSelection(SidebarSelection::jumpGroup(*group));
}

QString KorvantaModel::qmlOverviewMode() const {
    return textOf(rawText(overviewMode_));
}

void KorvantaModel::setQmlOverviewMode(const QString &mode) {
    if (const auto named = overviewModeFromRawText(mode.toStdString())) setOverviewMode(*named);
}

QString KorvantaModel::qmlOverviewTimeRange() const {
    return textOf(rawText(overviewTimeRange_));
}

void KorvantaModel::setQmlOverviewTimeRange(const QString &range) {
    if (const auto named = overviewTimeRangeFromRawText(range.toStdString())) setOverviewTimeRange(*named);
}

QVariant KorvantaModel::qmlOverviewSelectedDay() const {
    return dateForm(overviewSelectedDay_);
}

QVariantList KorvantaModel::qmlTracks() const {
    QVariantList list;
    for (std::size_t i = 0; i < tracks_.size(); ++i) list.append(trackForm(tracks_[i], i == 0));
    return list;
}

QVariant KorvantaModel::qmlErrorMessage() const {
    return errorMessage_ ? QVariant(QString::fromStdString(*errorMessage_)) : QVariant();
}

void KorvantaModel::setQmlErrorMessage(const QVariant &message) {
    setErrorMessage(isNone(message) ? std::nullopt : std::optional(message.toString().toStdString()));
}

QStringList KorvantaModel::qmlHiddenTrackIDs() const {
    QStringList ids;
    for (const Uuid &id : hiddenTrackIDs_) ids.append(idText(id));
    ids.sort();
    return ids;
}

QStringList KorvantaModel::qmlEnabledSeries() const {
    return seriesTexts(enabledSeries_);
}

void KorvantaModel::setQmlEnabledSeries(const QStringList &series) {
    setEnabledSeries(dataSeriesFromTexts(series));
}

QVariant KorvantaModel::qmlHoveredSeconds() const {
    return hoveredSeconds_ ? QVariant(*hoveredSeconds_) : QVariant();
}

void KorvantaModel::setQmlHoveredSeconds(const QVariant &seconds) {
    setHoveredSeconds(numberOf(seconds));
}

QVariant KorvantaModel::qmlZoomRange() const {
    return zoomRange_ ? QVariant(rangeForm(*zoomRange_)) : QVariant();
}

// A range whose ends are out of order or not numbers is no window: it is ignored.
void KorvantaModel::setQmlZoomRange(const QVariant &range) {
    if (isNone(range)) {
        setZoomRange(std::nullopt);
        return;
    }
    const QVariantMap ends = range.toMap();
    const auto lo = numberOf(ends.value(QStringLiteral("lo")));
    const auto hi = numberOf(ends.value(QStringLiteral("hi")));
    if (lo && hi && *lo <= *hi) setZoomRange(ClosedRange{*lo, *hi});
}

QVariant KorvantaModel::qmlActiveZoomMode() const {
    return activeZoomMode_ ? QVariant(textOf(zoomModeName(*activeZoomMode_))) : QVariant();
}

void KorvantaModel::setQmlActiveZoomMode(const QVariant &mode) {
    if (isNone(mode)) {
        setActiveZoomMode(std::nullopt);
        return;
    }
    if (const auto named = zoomModeNamed(mode.toString())) setActiveZoomMode(*named);
}

QVariant KorvantaModel::qmlVisibleMapRegionCache() const {
    if (!visibleMapRegionCache_) return {};
    QVariantMap region = coordinateForm(visibleMapRegionCache_->center);
    region.insert(QStringLiteral("latitudeDelta"), visibleMapRegionCache_->latitudeDelta);
    region.insert(QStringLiteral("longitudeDelta"), visibleMapRegionCache_->longitudeDelta);
    return region;
}

QStringList KorvantaModel::qmlEnabledDistanceSeries() const {
    return seriesTexts(enabledDistanceSeries_);
}

void KorvantaModel::setQmlEnabledDistanceSeries(const QStringList &series) {
    setEnabledDistanceSeries(distanceSeriesFromTexts(series));
}

QStringList KorvantaModel::qmlJumperColors() const {
    QStringList colors;
    for (Color color : jumperColors) colors.append(colorText(color));
    return colors;
}

QVariantList KorvantaModel::qmlVisibleTracks() const {
    QVariantList list;
    for (const JumpTrack *track : visibleTracks()) list.append(trackForm(*track, track == &tracks_.front()));
    return list;
}

QVariantMap KorvantaModel::qmlFullTimeRange() const {
    return rangeForm(fullTimeRange());
}

QVariantList KorvantaModel::qmlHoveredPoints() const {
    QVariantList list;
    for (const auto &point : hoveredPoints()) list.append(point ? QVariant(pointForm(*point)) : QVariant());
    return list;
}

QVariant KorvantaModel::qmlJumpRunLine() const {
    const auto line = jumpRunLine();
    if (!line) return {};
    return QVariantMap{{QStringLiteral("start"), coordinateForm(line->start)},
                       {QStringLiteral("end"), coordinateForm(line->end)}};
}

void KorvantaModel::hover(const QVariant &seconds) {
    hover(numberOf(seconds));
}

void KorvantaModel::applyZoomMode(const QString &mode) {
    if (const auto named = zoomModeNamed(mode)) applyZoomMode(*named);
}

void KorvantaModel::setSeriesEnabled(const QString &series, bool isEnabled) {
    const auto named = dataSeriesFromRawText(series.toStdString());
    if (!named) return;
    if (isEnabled)
        insertEnabledSeries(*named);
    else
        removeEnabledSeries(*named);
}

void KorvantaModel::setDistanceSeriesEnabled(const QString &series, bool isEnabled) {
    const auto named = distanceSeriesFromRawText(series.toStdString());
    if (!named) return;
    if (isEnabled)
        insertEnabledDistanceSeries(*named);
    else
        removeEnabledDistanceSeries(*named);
}

} // namespace korvanta
