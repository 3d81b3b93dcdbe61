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
        connect(model_, &KorvantaModel::tracksChanged, this, &DetailPageController::updateLegend);
        for (auto signal : {&KorvantaModel::tracksChanged, &KorvantaModel::hiddenTrackIDsChanged,
                            &KorvantaModel::useMetricChanged})
            connect(model_, signal, this, &DetailPageController::updateStatsBars);
        for (auto signal : {&KorvantaModel::tracksChanged, &KorvantaModel::enabledSeriesChanged,
                            &KorvantaModel::enabledDistanceSeriesChanged, &KorvantaModel::useAGLChanged})
            connect(model_, signal, this, &DetailPageController::menuChanged);
        for (auto signal : {&KorvantaModel::tracksChanged, &KorvantaModel::activeZoomModeChanged})
            connect(model_, signal, this, &DetailPageController::zoomButtonsChanged);
    }
    updateStatsBars();
    updateLegend();
    emit modelChanged();
    emit tracksChanged();
    emit menuChanged();
    emit zoomButtonsChanged();
}

QString DetailPageController::pageTitle() const {
    return model_ ? QString::fromStdString(korvanta::pageTitle(model_->tracks())) : QString();
}

void DetailPageController::updateStatsBars() {
    std::vector<StatsBarRow> rows;
    if (model_) {
        const auto &tracks = model_->tracks();
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            const JumpTrack &track = tracks[i];
            QStringList labels;
            QStringList values;
            for (const StatItem &item : statItems(track.statistics(), model_->useMetric())) {
                labels.append(textOf(item.label));
                values.append(QString::fromStdString(item.value));
            }
            rows.push_back({
                .trackID = idText(track.id()),
                .showName = tracks.size() > 1,
                .isHidden = model_->hiddenTrackIDs().contains(track.id()),
                .name = QString::fromStdString(jumperLabel(track, i == 0)),
                .tooltip = QString::fromStdString(statsBarTooltip(track.jumperName(), track.file().fileName)),
                .color = qColorOf(track.jumperColor()),
                .statLabels = std::move(labels),
                .statValues = std::move(values),
            });
        }
    }
    statsBars_.setRows(std::move(rows));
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

void DetailPageController::updateLegend() {
    std::vector<LegendRow> rows;
    if (model_) {
        for (const LegendItem &item : legendItems(model_->tracks()))
            rows.push_back({.name = QString::fromStdString(item.name), .color = qColorOf(item.color)});
    }
    legend_.setRows(std::move(rows));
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
