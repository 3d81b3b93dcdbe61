#include "detail/ChartHoverItem.h"

#include "detail/ChartRowLogic.h"
#include "detail/ModelChartRows.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <cmath>

namespace korvanta {
namespace {

// A press must move this far before it counts as a drag.
constexpr double minimumDragDistance = 4;
constexpr double dotDiameter = 8;

QVariant variantOf(std::optional<double> value) {
    return value ? QVariant(*value) : QVariant();
}

} // namespace

ChartHoverItem::ChartHoverItem(QQuickItem *parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void ChartHoverItem::setChart(StaticChartItem *chart) {
    if (chart_ == chart) return;
    if (chart_) disconnect(chart_, nullptr, this, nullptr);
    chart_ = chart;
    if (chart_) connect(chart_, &StaticChartItem::mappingChanged, this, [this] { update(); });
    emit chartChanged();
    update();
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

void ChartHoverItem::setLineColor(const QColor &color) {
    if (lineColor_ == color) return;
    lineColor_ = color;
    emit overlayChanged();
    update();
}

void ChartHoverItem::setBandColor(const QColor &color) {
    if (bandColor_ == color) return;
    bandColor_ = color;
    emit overlayChanged();
    update();
}

void ChartHoverItem::setOptional(std::optional<double> &stored, const QVariant &value) {
    const std::optional<double> next =
        value.isValid() && !value.isNull() ? std::optional(value.toDouble()) : std::nullopt;
    if (stored == next) return;
    stored = next;
    emit overlayChanged();
    update();
}

int ChartHoverItem::dotCount() const {
    if (!chart_ || !chart_->snapshot()) return 0;
    return static_cast<int>(
        hoverPoints(*chart_->snapshot(), hoveredSeconds_, chart_->mapping().xDomain).size());
}

double ChartHoverItem::secondsAt(QPointF position) const {
    return chart_->secondsAt(mapToItem(chart_, position).x());
}

void ChartHoverItem::paint(QPainter *painter) {
    if (!chart_ || !chart_->snapshot()) return;
    const PlotMapping &mapping = chart_->mapping();
    const PlotRect &plot = mapping.plot;
    // The chart's coordinates in this item's.
    const QPointF origin = mapFromItem(chart_, QPointF(0, 0));
    painter->translate(origin);
    painter->setRenderHint(QPainter::Antialiasing, true);

    if (hoveredSeconds_ && mapping.xDomain.contains(*hoveredSeconds_))
        painter->fillRect(QRectF(mapping.xPosition(*hoveredSeconds_), plot.y, 1, plot.height), lineColor_);

    painter->setPen(QPen(QColor(0, 0, 0, 128), 1));
    for (const HoverChartPoint &dot : hoverPoints(*chart_->snapshot(), hoveredSeconds_, mapping.xDomain)) {
        painter->setBrush(qColorOf(dot.color));
        painter->drawEllipse(QPointF(mapping.xPosition(dot.seconds), mapping.yPosition(dot.value)),
                             dotDiameter / 2, dotDiameter / 2);
    }

    if (const auto band = dragBand(dragStart_, dragEnd_)) {
        const double left = mapping.xPosition(band->lo);
        painter->fillRect(QRectF(left, plot.y, mapping.xPosition(band->hi) - left, plot.height), bandColor_);
    }
}

void ChartHoverItem::hoverMoveEvent(QHoverEvent *event) {
    if (chart_) emit hovered(secondsAt(event->position()));
    QQuickPaintedItem::hoverMoveEvent(event);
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
