#include "detail/ChartHoverItem.h"

#include "detail/ChartRowLogic.h"
#include "detail/ModelChartRows.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <cmath>

namespace korvanta {
namespace {

// A press must move this far before it counts as a drag.
constexpr double minimumDragDistance = 4;

QVariant variantOf(std::optional<double> value) {
    return value ? QVariant(*value) : QVariant();
}

} // namespace

ChartHoverItem::ChartHoverItem(QQuickItem *parent)
    : QQuickItem(parent) {
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void ChartHoverItem::setChart(StaticChartItem *chart) {
    if (chart_ == chart) return;
    if (chart_) disconnect(chart_, nullptr, this, nullptr);
    chart_ = chart;
    if (chart_) connect(chart_, &StaticChartItem::mappingChanged, this, &ChartHoverItem::overlayChanged);
    emit chartChanged();
    emit overlayChanged();
}

QVariant ChartHoverItem::hoveredSeconds() const {
    return variantOf(hoveredSeconds_);
}
void ChartHoverItem::setHoveredSeconds(const QVariant &seconds) {
    setOptional(hoveredSeconds_, seconds);
}
QVariant ChartHoverItem::dragStart() const {
    return variantOf(dragStart_);
}
void ChartHoverItem::setDragStart(const QVariant &seconds) {
    setOptional(dragStart_, seconds);
}
QVariant ChartHoverItem::dragEnd() const {
    return variantOf(dragEnd_);
}
void ChartHoverItem::setDragEnd(const QVariant &seconds) {
    setOptional(dragEnd_, seconds);
}

void ChartHoverItem::setOptional(std::optional<double> &stored, const QVariant &value) {
    const std::optional<double> next =
        value.isValid() && !value.isNull() ? std::optional(value.toDouble()) : std::nullopt;
    if (stored == next) return;
    stored = next;
    emit overlayChanged();
}

double ChartHoverItem::secondsAt(QPointF position) const {
    return chart_->secondsAt(mapToItem(chart_, position).x());
}

double ChartHoverItem::xOf(double seconds) const {
    return mapFromItem(chart_, QPointF(chart_->xPosition(seconds), 0)).x();
}

QRectF ChartHoverItem::plotRect() const {
    return chart_ ? mapRectFromItem(chart_, chart_->plotRect()) : QRectF();
}

bool ChartHoverItem::showsHoverLine() const {
    return chart_ && hoveredSeconds_ && chart_->mapping().xDomain.contains(*hoveredSeconds_);
}

qreal ChartHoverItem::hoverLineX() const {
    return showsHoverLine() ? xOf(*hoveredSeconds_) : 0;
}

QVariantList ChartHoverItem::dots() const {
    QVariantList list;
    if (!chart_ || !chart_->snapshot()) return list;
    for (const HoverChartPoint &dot :
         hoverPoints(*chart_->snapshot(), hoveredSeconds_, chart_->mapping().xDomain)) {
        const QPointF centre =
            mapFromItem(chart_, QPointF(chart_->xPosition(dot.seconds), chart_->yPosition(dot.value)));
        list.append(QVariantMap{{QStringLiteral("x"), centre.x()},
                                {QStringLiteral("y"), centre.y()},
                                {QStringLiteral("color"), qColorOf(dot.color)}});
    }
    return list;
}

std::optional<ClosedRange> ChartHoverItem::band() const {
    return chart_ ? dragBand(dragStart_, dragEnd_) : std::nullopt;
}

bool ChartHoverItem::showsBand() const {
    return band().has_value();
}

qreal ChartHoverItem::bandX() const {
    const auto span = band();
    return span ? xOf(span->lo) : 0;
}

qreal ChartHoverItem::bandWidth() const {
    const auto span = band();
    return span ? xOf(span->hi) - xOf(span->lo) : 0;
}

void ChartHoverItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    emit overlayChanged();
}

void ChartHoverItem::hoverMoveEvent(QHoverEvent *event) {
    if (chart_) emit hovered(secondsAt(event->position()));
    QQuickItem::hoverMoveEvent(event);
}

void ChartHoverItem::mousePressEvent(QMouseEvent *event) {
    pressPosition_ = event->position();
    isDragging_ = false;
    event->accept();
}

void ChartHoverItem::mouseMoveEvent(QMouseEvent *event) {
    if (!pressPosition_ || !chart_) return;
    const QPointF moved = event->position() - *pressPosition_;
    if (!isDragging_ && std::hypot(moved.x(), moved.y()) < minimumDragDistance) return;
    if (!isDragging_) setKeepMouseGrab(true); // a scrolling parent must not take the drag over
    isDragging_ = true;
    emit dragged(secondsAt(*pressPosition_), secondsAt(event->position()));
}

void ChartHoverItem::mouseReleaseEvent(QMouseEvent *event) {
    const bool wasDragging = isDragging_;
    pressPosition_.reset();
    isDragging_ = false;
    setKeepMouseGrab(false);
    event->accept();
    if (wasDragging) emit dragEnded();
}

} // namespace korvanta
