#include "overview/OverviewController.h"

#include "content/DateTexts.h"
#include "content/SelectSidebarItem.h"
#include "overview/OverviewRows.h"
#include "overview/OverviewTexts.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>
#include <algorithm>

namespace korvanta {

namespace {

constexpr int rangeTransition = 250;
constexpr int modeTransition = 200;
constexpr int daySelectionTransition = 200;
constexpr double kpiMinimumColumnWidth = 170;
constexpr double kpiColumnSpacing = 10;

Instant currentInstant() {
    return Instant{QDateTime::currentMSecsSinceEpoch() * 1000};
}

// Fetched afresh at each use, so that a change of the system's zone or locale shows at the next one.
DateTexts currentDateTexts() {
    return DateTexts(QLocale(), QTimeZone::systemTimeZone());
}

QVariantList rowMaps(const std::vector<JumpListRow> &rows) {
    QVariantList maps;
    for (const JumpListRow &row : rows)
        maps.append(QVariantMap{{"groupID", row.groupID}, {"title", row.title}, {"name", row.name}});
    return maps;
}

template <typename Value, std::size_t size>
int indexOf(const std::array<Value, size> &values, Value value) {
    return static_cast<int>(std::find(values.begin(), values.end(), value) - values.begin());
}

} // namespace

OverviewController::OverviewController(QObject *parent)
    : QObject(parent)
    , clock_(currentInstant) {}

void OverviewController::setModel(KorvantaModel *model) {
    if (model_ == model) return;
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) {
        connect(model_, &KorvantaModel::jumpGroupsChanged, this, [this] { recompute(0); });
        connect(model_, &KorvantaModel::overviewTimeRangeChanged, this,
                [this] { recompute(rangeTransition); });
        connect(model_, &KorvantaModel::overviewModeChanged, this, [this] { recompute(modeTransition); });
        connect(model_, &KorvantaModel::overviewSelectedDayChanged, this,
                [this] { recompute(daySelectionTransition); });
    }
    emit modelChanged();
    recompute(0);
}

void OverviewController::setClock(std::function<Instant()> clock) {
    clock_ = std::move(clock);
    recompute(0);
}

void OverviewController::recompute(int transitionDuration) {
    figures_ = model_ ? overviewFigures(model_->jumpGroups(), model_->overviewTimeRange(),
                                        model_->overviewSelectedDay(), clock_(), OverviewCalendar(QLocale()))
                      : OverviewFigures{};
    if (transitionDuration_ != transitionDuration) {
        transitionDuration_ = transitionDuration;
        emit transitionDurationChanged();
    }
    emit figuresChanged();
}

bool OverviewController::hasJumpGroups() const {
    return model_ && !model_->jumpGroups().empty();
}

QStringList OverviewController::timeRanges() const {
    QStringList texts;
    for (OverviewTimeRange range : allOverviewTimeRanges) texts.append(QString::fromUtf8(rawText(range)));
    return texts;
}

int OverviewController::timeRangeIndex() const {
    return model_ ? indexOf(allOverviewTimeRanges, model_->overviewTimeRange()) : -1;
}

QStringList OverviewController::modes() const {
    QStringList texts;
    for (OverviewMode mode : allOverviewModes) texts.append(QString::fromUtf8(rawText(mode)));
    return texts;
}

int OverviewController::modeIndex() const {
    return model_ ? indexOf(allOverviewModes, model_->overviewMode()) : -1;
}

bool OverviewController::isHeatmapMode() const {
    return !model_ || model_->overviewMode() == OverviewMode::heatmap;
}

bool OverviewController::hasSelectedDay() const {
    return model_ && model_->overviewSelectedDay();
}

QString OverviewController::selectedDay() const {
    if (!hasSelectedDay()) return {};
    return currentDateTexts().day(*model_->overviewSelectedDay()).toString(Qt::ISODate);
}

QString OverviewController::selectedDaySubtitle() const {
    if (!hasSelectedDay()) return {};
    return jumpsOnDayText(static_cast<int>(figures_.selectedDayGroups.size()),
                          currentDateTexts().mediumDate(*model_->overviewSelectedDay()));
}

QVariantList OverviewController::kpiItems() const {
    const DateTexts texts = currentDateTexts();
    QVariantList maps;
    for (const KpiItem &item : korvanta::kpiItems(
             figures_.keyFigures, [&](Instant instant) { return texts.mediumDateTime(instant); }))
        maps.append(QVariantMap{{"title", item.title}, {"value", item.value}});
    return maps;
}

QVariantList OverviewController::selectedDayRows() const {
    const DateTexts texts = currentDateTexts();
    return rowMaps(jumpListRows(figures_.selectedDayGroups,
                                [&](Instant instant) { return texts.mediumDateTime(instant); }));
}

QVariantList OverviewController::recentRows() const {
    const DateTexts texts = currentDateTexts();
    return rowMaps(
        jumpListRows(figures_.recentGroups, [&](Instant instant) { return texts.mediumDateTime(instant); }));
}

QVariantList OverviewController::monthlyRows() const {
    QVariantList maps;
    for (const MonthStatRow &row : monthStatRows(figures_.monthlyStats, QLocale()))
        maps.append(QVariantMap{{"month", row.month}, {"jumps", row.jumps}, {"perWeek", row.perWeek}});
    return maps;
}

void OverviewController::chooseTimeRange(int index) {
    if (model_ && index >= 0 && index < static_cast<int>(allOverviewTimeRanges.size()))
        model_->setOverviewTimeRange(allOverviewTimeRanges[index]);
}

void OverviewController::chooseMode(int index) {
    if (model_ && index >= 0 && index < static_cast<int>(allOverviewModes.size()))
        model_->setOverviewMode(allOverviewModes[index]);
}

void OverviewController::toggleSelectedDay(const QString &day) {
    if (!model_) return;
    const QDate date = QDate::fromString(day, Qt::ISODate);
    if (!date.isValid()) {
        model_->selectDay(std::nullopt);
        return;
    }
    const Instant start = OverviewCalendar(QLocale()).startOfDay(date);
    model_->selectDay(model_->overviewSelectedDay() == start ? std::nullopt : std::optional(start));
}

void OverviewController::clearSelectedDay() {
    if (model_) model_->selectDay(std::nullopt);
}

void OverviewController::openGroup(const QString &groupID) {
    if (!model_) return;
    const std::vector<JumpGroup> &groups = model_->jumpGroups();
    const auto found = std::find_if(groups.begin(), groups.end(), [&](const JumpGroup &group) {
        return QString::fromStdString(group.id.toString()) == groupID;
    });
    if (found != groups.end()) selectSidebarItem(*model_, SidebarSelection::jumpGroup(*found));
}

int OverviewController::kpiColumnCount(double width) const {
    return adaptiveColumnCount(width, kpiMinimumColumnWidth, kpiColumnSpacing);
}

} // namespace korvanta
