#include "detail/ChartStackController.h"

#include "content/ZoomCommand.h"
#include "detail/ChartStack.h"
#include "detail/ModelChartRows.h"

namespace korvanta {
namespace {

QVariant variantOf(std::optional<double> value) {
    return value ? QVariant(*value) : QVariant();
}

QString seriesText(const ChartRow &row) {
    switch (row.kind) {
    case ChartRowKind::series:
        return QString::fromUtf8(rawText(row.series));
    case ChartRowKind::horizontalDistance:
        return {};
    case ChartRowKind::distance:
        break;
    }
    return QString::fromUtf8(rawText(row.distanceSeries));
}

} // namespace

ChartStackController::ChartStackController(QObject *parent)
    : QObject(parent) {}

void ChartStackController::setModel(KorvantaModel *model) {
    if (model_ == model) return;
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) {
        for (auto changed :
             {&KorvantaModel::enabledSeriesChanged, &KorvantaModel::enabledDistanceSeriesChanged,
              &KorvantaModel::visibleHorizontalDistanceTracksChanged, &KorvantaModel::distanceDataChanged})
            connect(model_, changed, this, &ChartStackController::rowsChanged);
    }
    emit modelChanged();
    emit rowsChanged();
}

QVariantList ChartStackController::rows() const {
    QVariantList list;
    if (!model_) return list;
    for (const ChartRow &row :
         chartRows(model_->enabledSeries(), model_->enabledDistanceSeries(),
                   !model_->visibleHorizontalDistanceTracks().empty(), !model_->distanceData().empty())) {
        list.append(QVariantMap{{QStringLiteral("kind"), kindName(row.kind)},
                                {QStringLiteral("series"), seriesText(row)}});
    }
    return list;
}

bool ChartStackController::showsPlaceholder() const {
    return !model_ || showsNoDataSeriesPlaceholder(model_->enabledSeries(), model_->enabledDistanceSeries());
}

QVariant ChartStackController::dragStart() const {
    return variantOf(dragStart_);
}

QVariant ChartStackController::dragEnd() const {
    return variantOf(dragEnd_);
}

void ChartStackController::hover(double seconds) {
    if (model_) model_->hover(std::optional<double>(seconds));
}

void ChartStackController::stackHoverChanged(bool isInside) {
    if (!isInside && model_ && model_->hoveredSeconds()) model_->setHoveredSeconds(std::nullopt);
}

void ChartStackController::drag(double startSeconds, double currentSeconds) {
    dragStart_ = startSeconds;
    dragEnd_ = currentSeconds;
    emit dragChanged();
}

void ChartStackController::endDrag() {
    if (const auto range = dragZoomRange(dragStart_, dragEnd_); range && model_) zoomToRange(*model_, *range);
    dragStart_.reset();
    dragEnd_.reset();
    emit dragChanged();
}

} // namespace korvanta
