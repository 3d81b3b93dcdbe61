#include "detail/DetailPageController.h"

#include "content/ZoomCommand.h"
#include "detail/ChartPainter.h"
#include "detail/DataSeriesMenu.h"
#include "detail/PageTexts.h"
#include "detail/StatsBarItems.h"
#include "detail/ZoomToggles.h"
#include "model/QmlForms.h"

namespace korvanta {
namespace {

QString textOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

DetailPageController::DetailPageController(QObject *parent)
    : QObject(parent) {}

void DetailPageController::setModel(KorvantaModel *model) {
    if (model_ == model) return;
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) {
        connect(model_, &KorvantaModel::tracksChanged, this, &DetailPageController::tracksChanged);
        for (auto signal : {&KorvantaModel::tracksChanged, &KorvantaModel::hiddenTrackIDsChanged,
                            &KorvantaModel::useMetricChanged})
            connect(model_, signal, this, &DetailPageController::statsBarsChanged);
        for (auto signal : {&KorvantaModel::tracksChanged, &KorvantaModel::enabledSeriesChanged,
                            &KorvantaModel::enabledDistanceSeriesChanged, &KorvantaModel::useAGLChanged})
            connect(model_, signal, this, &DetailPageController::menuChanged);
        for (auto signal : {&KorvantaModel::tracksChanged, &KorvantaModel::activeZoomModeChanged})
            connect(model_, signal, this, &DetailPageController::zoomButtonsChanged);
    }
    emit modelChanged();
    emit tracksChanged();
    emit statsBarsChanged();
    emit menuChanged();
    emit zoomButtonsChanged();
}

QString DetailPageController::pageTitle() const {
    return model_ ? QString::fromStdString(korvanta::pageTitle(model_->tracks())) : QString();
}

QVariantList DetailPageController::statsBars() const {
    QVariantList bars;
    if (!model_) return bars;
    const auto &tracks = model_->tracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const JumpTrack &track = tracks[i];
        QVariantList items;
        for (const StatItem &item : statItems(track.statistics(), model_->useMetric())) {
            items.append(QVariantMap{{QStringLiteral("label"), textOf(item.label)},
                                     {QStringLiteral("value"), QString::fromStdString(item.value)}});
        }
        bars.append(QVariantMap{
            {QStringLiteral("id"), idText(track.id())},
            {QStringLiteral("showName"), tracks.size() > 1},
            {QStringLiteral("isPrimary"), i == 0},
            {QStringLiteral("isHidden"), model_->hiddenTrackIDs().contains(track.id())},
            {QStringLiteral("name"), QString::fromStdString(jumperLabel(track, i == 0))},
            {QStringLiteral("tooltip"),
             QString::fromStdString(statsBarTooltip(track.jumperName(), track.file().fileName))},
            {QStringLiteral("color"), qColorOf(track.jumperColor())},
            {QStringLiteral("items"), items},
        });
    }
    return bars;
}

QVariantList DetailPageController::menuSections() const {
    QVariantList sections;
    if (!model_) return sections;
    for (const MenuSection &section :
         dataSeriesMenuSections(model_->enabledSeries(), model_->useAGL(), model_->enabledDistanceSeries(),
                                model_->tracks().size())) {
        QVariantList toggles;
        for (const MenuToggle &toggle : section.toggles) {
            toggles.append(QVariantMap{{QStringLiteral("label"), QString::fromStdString(toggle.label)},
                                       {QStringLiteral("isOn"), toggle.isOn}});
        }
        sections.append(QVariantMap{{QStringLiteral("title"), QString::fromStdString(section.title)},
                                    {QStringLiteral("toggles"), toggles}});
    }
    return sections;
}

QVariantList DetailPageController::zoomButtons() const {
    QVariantList buttons;
    if (!model_) return buttons;
    for (const ZoomToggleButton &button : zoomToggleButtons(model_->tracks(), model_->activeZoomMode())) {
        buttons.append(QVariantMap{{QStringLiteral("toggle"), static_cast<int>(button.toggle)},
                                   {QStringLiteral("label"), textOf(button.label)},
                                   {QStringLiteral("isOn"), button.isOn}});
    }
    return buttons;
}

QVariantList DetailPageController::legend() const {
    QVariantList items;
    if (!model_) return items;
    for (const LegendItem &item : legendItems(model_->tracks())) {
        items.append(QVariantMap{{QStringLiteral("id"), idText(item.id)},
                                 {QStringLiteral("name"), QString::fromStdString(item.name)},
                                 {QStringLiteral("color"), qColorOf(item.color)}});
    }
    return items;
}

void DetailPageController::setMenuToggle(const QString &sectionTitle, const QString &label, bool isOn) {
    if (!model_) return;
    if (sectionTitle == QStringLiteral("Display"))
        model_->setUseAGL(isOn);
    else if (sectionTitle == QStringLiteral("Distance"))
        model_->setDistanceSeriesEnabled(label, isOn);
    else
        model_->setSeriesEnabled(label, isOn);
}

void DetailPageController::pressZoomToggle(int toggle) {
    if (!model_ || toggle < 0 || toggle > static_cast<int>(ZoomToggle::canopy)) return;
    applyZoom(*model_, zoomModeAfterPressing(static_cast<ZoomToggle>(toggle), model_->activeZoomMode()));
}

} // namespace korvanta
