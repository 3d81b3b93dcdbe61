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

// How many dots a snapshot's lines can have at once: the ids of its hover points.
std::size_t dotSlotCount(const StaticChart &chart) {
    struct Visitor {
        std::size_t operator()(const StaticSeriesChart &c) const { return c.trackData.size(); }
        std::size_t operator()(const StaticDistanceChart &c) const { return c.companionData.size(); }
        std::size_t operator()(const StaticHorizontalDistanceChart &c) const {
            return 2 * c.trackData.size();
        }
    };
    return std::visit(Visitor{}, chart);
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
    if (chart_) connect(chart_, &StaticChartItem::mappingChanged, this, &ChartHoverItem::placementChanged);
    emit chartChanged();
    placementChanged();
}

QVariant ChartHoverItem::hoveredSeconds() const {
    return variantOf(hoveredSeconds_);
}
void ChartHoverItem::setHoveredSeconds(const QVariant &seconds) {
    if (!setOptional(hoveredSeconds_, seconds)) return;
    updateDots();
    emit hoverChanged();
}
QVariant ChartHoverItem::dragStart() const {
    return variantOf(dragStart_);
}
void ChartHoverItem::setDragStart(const QVariant &seconds) {
    if (setOptional(dragStart_, seconds)) emit overlayChanged();
}
QVariant ChartHoverItem::dragEnd() const {
    return variantOf(dragEnd_);
}
void ChartHoverItem::setDragEnd(const QVariant &seconds) {
    if (setOptional(dragEnd_, seconds)) emit overlayChanged();
}

bool ChartHoverItem::setOptional(std::optional<double> &stored, const QVariant &value) {
    const std::optional<double> next =
        value.isValid() && !value.isNull() ? std::optional(value.toDouble()) : std::nullopt;
    if (stored == next) return false;
    stored = next;
    return true;
}

void ChartHoverItem::placementChanged() {
    updateDots();
    emit overlayChanged();
    emit hoverChanged();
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

void ChartHoverItem::updateDots() {
    std::vector<HoverDotRow> rows;
    if (chart_ && chart_->snapshot()) {
        rows.resize(dotSlotCount(*chart_->snapshot()));
        for (const HoverChartPoint &dot :
             hoverPoints(*chart_->snapshot(), hoveredSeconds_, chart_->mapping().xDomain)) {
            const QPointF centre =
                mapFromItem(chart_, QPointF(chart_->xPosition(dot.seconds), chart_->yPosition(dot.value)));
            const auto slot = static_cast<std::size_t>(dot.id);
            if (slot < rows.size()) rows[slot] = {true, centre.x(), centre.y(), qColorOf(dot.color)};
        }
    }
    dots_.setRows(std::move(rows));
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
    placementChanged();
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
