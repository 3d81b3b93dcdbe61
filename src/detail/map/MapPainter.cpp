#include "detail/map/MapPainter.h"

#include "detail/map/MapAnnotations.h"
#include "detail/map/ScaleBar.h"
#include "detail/map/TileLoader.h"
#include "detail/map/TileRange.h"
#include "detail/map/WebMercator.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cmath>

namespace korvanta {
namespace {

const QColor background(0x1b, 0x1e, 0x23);
const QColor yellow(255, 204, 0);
const QColor red(255, 59, 48);
const QColor green(52, 199, 89);
// A coarser tile stands in for a missing one down to this many levels up.
constexpr int fallbackLevels = 4;
constexpr double markerIconSize = 12;
constexpr double markerPadding = 3;

// From world points at `zoom` (less `origin`) to the view.
QTransform worldToScreen(const MapCamera &camera, ViewportSize viewport, double zoom, WorldPoint origin) {
    const WorldPoint center = worldPoint(camera.center, zoom);
    QTransform transform;
    transform.translate(viewport.width / 2, viewport.height / 2);
    transform.rotate(camera.rotation);
    const double scale = std::exp2(camera.zoom - zoom);
    transform.scale(scale, scale);
    transform.translate(origin.x - center.x, origin.y - center.y);
    return transform;
}

QPointF qt(ScreenPoint p) {
    return {p.x, p.y};
}

void paintMarkerDisc(QPainter &painter, ScreenPoint at) {
    const double radius = markerIconSize / 2 + markerPadding;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 204));
    painter.drawEllipse(qt(at), radius, radius);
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

void paintBackground(QPainter &painter, ViewportSize viewport) {
    painter.fillRect(QRectF(0, 0, viewport.width, viewport.height), background);
}

void paintTiles(QPainter &painter, const MapCamera &camera, ViewportSize viewport, TileLoader &tiles) {
    const TileRange range = visibleTileRange(camera, viewport);
    const int count = 1 << range.zoom;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(worldToScreen(camera, viewport, range.zoom, {}), true);
    for (int y = range.minY; y <= range.maxY; ++y) {
        for (int x = range.minX; x <= range.maxX; ++x) {
            const QRectF target(x * tileSize, y * tileSize, tileSize, tileSize);
            const TileKey key{range.zoom, ((x % count) + count) % count, y};
            for (int up = 0; up <= fallbackLevels && up <= key.z; ++up) {
                const QImage image = tiles.tile({key.z - up, key.x >> up, key.y >> up});
                if (image.isNull()) continue;
                const double part = static_cast<double>(image.width()) / (1 << up);
                const QRectF source((key.x & ((1 << up) - 1)) * part, (key.y & ((1 << up) - 1)) * part, part,
                                    part);
                painter.drawImage(target, image, source);
                break;
            }
        }
    }
    painter.restore();
}

void paintJumpRun(QPainter &painter, const MapCamera &camera, ViewportSize viewport, const MapLine &line,
                  const QFont &labelFont) {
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

    const QString text = QStringLiteral("Jump Run");
    const QFontMetricsF metrics(labelFont);
    const ScreenRect box = jumpRunLabelRect(start, metrics.horizontalAdvance(text), metrics.height());
    const QRectF rect(box.x, box.y, box.width, box.height);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 153));
    painter.drawRoundedRect(rect, 4, 4);
    painter.setPen(yellow);
    painter.setFont(labelFont);
    painter.drawText(rect, Qt::AlignCenter, text);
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

void paintScaleBar(QPainter &painter, const MapCamera &camera, ViewportSize viewport, bool useMetric,
                   const QFont &font) {
    constexpr double margin = 12;
    const ScaleBar bar = scaleBar(metresPerPoint(camera.center.latitude, camera.zoom), 120, useMetric);
    if (bar.label.empty()) return;
    const double y = viewport.height - margin;
    const QPointF left(margin, y);
    const QPointF right(margin + bar.length, y);
    for (const auto &[color, width] :
         {std::pair{QColor(0, 0, 0, 160), 4.0}, std::pair{QColor(Qt::white), 2.0}}) {
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(left, right);
        painter.drawLine(left, left - QPointF(0, 5));
        painter.drawLine(right, right - QPointF(0, 5));
    }
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QPointF(margin + 4, y - 8), QString::fromStdString(bar.label));
}

void paintAttribution(QPainter &painter, ViewportSize viewport, const QString &text, const QFont &font) {
    if (text.isEmpty()) return;
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text) + 8;
    const double height = metrics.height() + 2;
    const QRectF rect(viewport.width - width, viewport.height - height, width, height);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 128));
    painter.drawRect(rect);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 220));
    painter.drawText(rect, Qt::AlignCenter, text);
}

} // namespace korvanta
