#include "overview/JumpHeatmapView.h"

#include "content/DateTexts.h"
#include "overview/OverviewTexts.h"
#include "overview/TrendBars.h"

#include <QLocale>
#include <QPainter>

namespace korvanta {

JumpHeatmapView::JumpHeatmapView(QQuickItem *parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    relayOut();
}

void JumpHeatmapView::setJumpsPerDay(const JumpsPerDay &jumpsPerDay) {
    if (jumpsPerDay_ == jumpsPerDay) return;
    jumpsPerDay_ = jumpsPerDay;
    rebuild();
}

QString JumpHeatmapView::selectedDay() const {
    return selectedDay_.isValid() ? selectedDay_.toString(Qt::ISODate) : QString();
}

void JumpHeatmapView::setSelectedDay(const QString &day) {
    const QDate date = QDate::fromString(day, Qt::ISODate);
    if (date == selectedDay_) return;
    selectedDay_ = date;
    scene_.selectedCell = cellOfDay(scene_.grid, selectedDay_);
    emit selectedDayChanged();
    update();
}

void JumpHeatmapView::setCellSize(double size) {
    if (size == scene_.geometry.cellSize || !(size > 0)) return;
    scene_.geometry.cellSize = size;
    relayOut();
}

void JumpHeatmapView::setCellSpacing(double spacing) {
    if (spacing == scene_.geometry.cellSpacing || !(spacing >= 0)) return;
    scene_.geometry.cellSpacing = spacing;
    relayOut();
}

void JumpHeatmapView::setContentX(double x) {
    if (x == contentX_) return;
    contentX_ = x;
    emit contentXChanged();
    update();
}

void JumpHeatmapView::setLook(auto &stored, const auto &value) {
    if (stored == value) return;
    stored = value;
    emit lookChanged();
    relayOut();
}

void JumpHeatmapView::setGreen(const QColor &color) {
    setLook(style_.green, color);
}
void JumpHeatmapView::setMarkColor(const QColor &color) {
    setLook(style_.mark, color);
}
void JumpHeatmapView::setLabelColor(const QColor &color) {
    style_.trendTitleColor = color;
    setLook(style_.labelColor, color);
}
void JumpHeatmapView::setLabelFont(const QFont &font) {
    setLook(style_.labelFont, font);
}
void JumpHeatmapView::setTrendFont(const QFont &font) {
    setLook(style_.trendFont, font);
}

QString JumpHeatmapView::totalText() const {
    return jumpsText(scene_.grid.total);
}

QString JumpHeatmapView::hoverText() const {
    if (!hoveredDay_) return {};
    return hoverReadOut(*hoveredDay_,
                        DateTexts(QLocale(), QTimeZone::systemTimeZone()).mediumDate(hoveredDay_->date));
}

QColor JumpHeatmapView::levelColor(int level) const {
    return style_.shadeColor(levelShade(level));
}

QRectF JumpHeatmapView::cellRect(const QString &day) const {
    const std::optional<HeatmapCell> cell = cellOfDay(scene_.grid, QDate::fromString(day, Qt::ISODate));
    if (!cell) return {};
    return scene_.geometry.cellRect(*cell).translated(-contentX_, layout_.gridTop);
}

void JumpHeatmapView::paint(QPainter *painter) {
    ++paintCount_;
    painter->translate(-contentX_, 0);
    paintHeatmap(*painter, scene_, layout_, style_, contentX_, width());
    emit painted();
}

void JumpHeatmapView::rebuild() {
    // A fresh calendar each time, so that a change of the zone or the locale shows at the next change.
    const QLocale locale;
    scene_.grid = heatmapGrid(jumpsPerDay_, OverviewCalendar(locale), locale);
    scene_.trendBarHeights = trendBarHeights(scene_.grid.weeklyCounts);
    scene_.selectedCell = cellOfDay(scene_.grid, selectedDay_);
    hoveredCell_.reset();
    if (hoveredDay_) {
        hoveredDay_.reset();
        emit hoverChanged();
    }
    relayOut();
}

void JumpHeatmapView::relayOut() {
    layout_ = heatmapLayout(scene_, style_);
    setImplicitHeight(layout_.height);
    emit contentChanged();
    update();
}

std::optional<HeatmapCell> JumpHeatmapView::cellAt(QPointF position) const {
    return scene_.geometry.cellAt(position + QPointF(contentX_, -layout_.gridTop),
                                  static_cast<int>(scene_.grid.weeks.size()));
}

void JumpHeatmapView::hoverCell(std::optional<HeatmapCell> cell) {
    if (cell == hoveredCell_) return;
    const auto dayOf = [this](HeatmapCell c) { return scene_.grid.weeks[c.week].days[c.day]; };
    std::optional<HeatmapDay> hovered = hoveredDay_;
    if (hoveredCell_) hovered = hoveredDayAfter(hovered, CellHoverPhase::left, dayOf(*hoveredCell_));
    if (cell) hovered = hoveredDayAfter(hovered, CellHoverPhase::entered, dayOf(*cell));
    hoveredCell_ = cell;
    if (hovered != hoveredDay_) {
        hoveredDay_ = hovered;
        emit hoverChanged();
    }
}

void JumpHeatmapView::hoverMoveEvent(QHoverEvent *event) {
    hoverCell(cellAt(event->position()));
}

void JumpHeatmapView::hoverLeaveEvent(QHoverEvent *) {
    hoverCell(std::nullopt);
}

void JumpHeatmapView::mousePressEvent(QMouseEvent *event) {
    pressedCell_ = cellAt(event->position());
    if (!pressedCell_) event->ignore();
}

// A click is a press and a release on the same cell.
void JumpHeatmapView::mouseReleaseEvent(QMouseEvent *event) {
    const std::optional<HeatmapCell> cell = cellAt(event->position());
    if (cell && cell == pressedCell_)
        emit dayClicked(scene_.grid.weeks[cell->week].days[cell->day].date.toString(Qt::ISODate));
    pressedCell_.reset();
}

} // namespace korvanta
