#include "detail/map/MapPainter.h"

#include <QPainter>
#include <QPainterPath>

namespace korvanta {
namespace {

const QColor yellow(255, 204, 0);
const QColor red(255, 59, 48);
const QColor green(52, 199, 89);
constexpr double markerIconSize = 12;

QPointF qt(ScreenPoint p) {
    return {p.x, p.y};
}

void paintMarkerDisc(QPainter &painter, ScreenPoint at) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 204));
    painter.drawEllipse(qt(at), markerRadius, markerRadius);
}

} // namespace

QPen strokePen(const StrokeStyle &style, const QColor &color) {
    QPen pen(color, style.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(strokeMiterLimit);
    if (!style.dashes.empty()) {
        QList<qreal> pattern;
        for (double length : style.dashes) pattern.append(length / style.width);
        pen.setDashPattern(pattern);
        pen.setDashOffset(0);
    }
    return pen;
}

void paintJumpRun(QPainter &painter, const MapCamera &camera, ViewportSize viewport, const MapLine &line) {
    const ScreenPoint start = screenPoint(camera, viewport, line.start);
    const ScreenPoint end = screenPoint(camera, viewport, line.end);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(strokePen(jumpRunStrokeStyle(), yellow));
    painter.drawLine(qt(start), qt(end));

    // The arrow: a triangle pointing right, turned to point along the line.
    painter.save();
    painter.translate(qt(end));
    painter.rotate(jumpRunArrowRotation(line, camera.rotation));
    QPainterPath arrow;
    arrow.moveTo(5, 0);
    arrow.lineTo(-4, -5);
    arrow.lineTo(-4, 5);
    arrow.closeSubpath();
    painter.fillPath(arrow, yellow);
    painter.restore();
}

void paintJumpRunLabel(QPainter &painter, const ScreenRect &box, const QFont &font) {
    const QRectF rect(box.x, box.y, box.width, box.height);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 153));
    painter.drawRoundedRect(rect, 4, 4);
    painter.setPen(yellow);
    painter.setFont(font);
    painter.drawText(rect, Qt::AlignCenter, QStringLiteral("Jump Run"));
}

void paintExitMarker(QPainter &painter, ScreenPoint at) {
    paintMarkerDisc(painter, at);
    // An aircraft seen from above, climbing away to the upper right.
    painter.save();
    painter.translate(qt(at));
    painter.rotate(-45);
    QPainterPath plane;
    plane.moveTo(6, 0);
    plane.lineTo(3, -1);
    plane.lineTo(-1, -6);
    plane.lineTo(-3, -6);
    plane.lineTo(-1, -1);
    plane.lineTo(-5, -1);
    plane.lineTo(-6, -3);
    plane.lineTo(-7, -3);
    plane.lineTo(-6, 0);
    plane.lineTo(-7, 3);
    plane.lineTo(-6, 3);
    plane.lineTo(-5, 1);
    plane.lineTo(-1, 1);
    plane.lineTo(-3, 6);
    plane.lineTo(-1, 6);
    plane.lineTo(3, 1);
    plane.closeSubpath();
    painter.fillPath(plane, red);
    painter.restore();
}

void paintLandingMarker(QPainter &painter, ScreenPoint at) {
    paintMarkerDisc(painter, at);
    painter.setBrush(green);
    painter.drawEllipse(qt(at), markerIconSize / 2, markerIconSize / 2);
    QPainterPath arrow;
    arrow.moveTo(at.x - 1, at.y - 4);
    arrow.lineTo(at.x + 1, at.y - 4);
    arrow.lineTo(at.x + 1, at.y);
    arrow.lineTo(at.x + 3.5, at.y);
    arrow.lineTo(at.x, at.y + 4);
    arrow.lineTo(at.x - 3.5, at.y);
    arrow.lineTo(at.x - 1, at.y);
    arrow.closeSubpath();
    painter.fillPath(arrow, Qt::white);
}

void paintScaleBar(QPainter &painter, const ScaleBar &bar, QPointF left, const QFont &font) {
    const QPointF right = left + QPointF(bar.length, 0);
    for (const auto &[color, width] :
         {std::pair{QColor(0, 0, 0, 160), 4.0}, std::pair{QColor(Qt::white), 2.0}}) {
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(left, right);
        painter.drawLine(left, left - QPointF(0, 5));
        painter.drawLine(right, right - QPointF(0, 5));
    }
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(left + QPointF(4, -8), QString::fromStdString(bar.label));
}

void paintAttribution(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 128));
    painter.drawRect(rect);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 220));
    painter.drawText(rect, Qt::AlignCenter, text);
}

} // namespace korvanta
