#include "detail/StaticChartItem.h"

#include "detail/ModelChartRows.h"

namespace korvanta {

StaticChartItem::StaticChartItem(QQuickItem *parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void StaticChartItem::setModel(KorvantaModel *model) {
    if (model_ == model) return;
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) {
        // Everything the lines, rules and window are made of; the hovered time is not.
        for (auto changed : {&KorvantaModel::visibleChartTracksChanged,
                             &KorvantaModel::visibleHorizontalDistanceTracksChanged,
                             &KorvantaModel::visibleDistanceDataCacheChanged, &KorvantaModel::tracksChanged,
                             &KorvantaModel::hiddenTrackIDsChanged, &KorvantaModel::zoomRangeChanged})
            connect(model_, changed, this, &StaticChartItem::takeSnapshot);
    }
    emit modelChanged();
    takeSnapshot();
}

void StaticChartItem::setKind(const QString &kind) {
    if (kind_ == kind) return;
    kind_ = kind;
    emit rowChanged();
    takeSnapshot();
}

void StaticChartItem::setSeries(const QString &series) {
    if (series_ == series) return;
    series_ = series;
    emit rowChanged();
    takeSnapshot();
}

void StaticChartItem::setPrimaryColor(const QColor &color) {
    if (primaryColor_ == color) return;
    primaryColor_ = color;
    emit lookChanged();
    takeSnapshot();
}

void StaticChartItem::setLook(auto &stored, const auto &value) {
    if (stored == value) return;
    stored = value;
    emit lookChanged();
    layOut();
}

void StaticChartItem::setGridColor(const QColor &color) {
    setLook(style_.gridColor, color);
}
void StaticChartItem::setAxisLabelColor(const QColor &color) {
    setLook(style_.axisLabelColor, color);
}
void StaticChartItem::setAxisLabelFont(const QFont &font) {
    setLook(style_.axisLabelFont, font);
}
void StaticChartItem::setMarkerLabelFont(const QFont &font) {
    setLook(style_.markerLabelFont, font);
}

QRectF StaticChartItem::plotRect() const {
    return {mapping_.plot.x, mapping_.plot.y, mapping_.plot.width, mapping_.plot.height};
}

void StaticChartItem::takeSnapshot() {
    const auto row = chartRowNamed(kind_, series_);
    std::optional<StaticChart> next;
    if (model_ && row) next = staticChart(*model_, *row, colorOf(primaryColor_));
    const ClosedRange window = model_ ? displayRange(*model_) : ClosedRange{};
    if (next == snapshot_ && window == displayRange_) return;
    snapshot_ = std::move(next);
    displayRange_ = window;
    drawing_ = snapshot_ ? chartDrawing(*snapshot_) : ChartDrawing{};
    layOut();
}

void StaticChartItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) layOut();
}

void StaticChartItem::layOut() {
    const PlotRect plot = chartPlotRect(size(), style_);
    axis_ = chartAxis(valueExtent(drawing_), plot.height);
    mapping_ = {plot, displayRange_, axis_.domain};
    emit mappingChanged();
    update();
}

void StaticChartItem::paint(QPainter *painter) {
    paintChart(*painter, drawing_, axis_, mapping_, style_);
    ++paintCount_;
    emit painted();
}

} // namespace korvanta
