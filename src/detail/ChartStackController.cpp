#include "detail/ChartStackController.h"

#include "content/ZoomCommand.h"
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
        // The visible caches are told last, once per recompute, after the distance data is complete; the
        // distance data itself is told of at every step of its rebuilding, companion by companion, where
        // it passes through empty.
        for (auto changed :
             {&KorvantaModel::enabledSeriesChanged, &KorvantaModel::enabledDistanceSeriesChanged,
              &KorvantaModel::visibleHorizontalDistanceTracksChanged,
              &KorvantaModel::visibleDistanceDataCacheChanged})
            connect(model_, changed, this, &ChartStackController::updateRows);
    }
    emit modelChanged();
    updateRows();
}

// Told only of a real change: the rows stay through a change of units, of the altitude reference or of
// the hidden tracks.
void ChartStackController::updateRows() {
    std::vector<ChartRow> rows;
    bool showsPlaceholder = true;
    if (model_) {
        rows = chartRows(model_->enabledSeries(), model_->enabledDistanceSeries(),
                         !model_->visibleHorizontalDistanceTracks().empty(), !model_->distanceData().empty());
        showsPlaceholder =
            showsNoDataSeriesPlaceholder(model_->enabledSeries(), model_->enabledDistanceSeries());
    }
    if (rows != rows_) {
        rows_ = std::move(rows);
        emit rowsChanged();
    }
    if (showsPlaceholder != showsPlaceholder_) {
        showsPlaceholder_ = showsPlaceholder;
        emit showsPlaceholderChanged();
    }
}

QVariantList ChartStackController::rows() const {
    QVariantList list;
    for (const ChartRow &row : rows_) {
        list.append(QVariantMap{{QStringLiteral("kind"), kindName(row.kind)},
                                {QStringLiteral("series"), seriesText(row)}});
    }
    return list;
}

bool ChartStackController::showsPlaceholder() const {
    return showsPlaceholder_;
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
