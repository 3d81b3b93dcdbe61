#include "detail/map/MapSprites.h"

#include "detail/map/MapPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <functional>

namespace korvanta {
namespace {

MapSprite sprite(QSizeF size, QPointF anchor, double devicePixelRatio,
                 const std::function<void(QPainter &)> &paint) {
    QImage image(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
                 static_cast<int>(std::ceil(size.height() * devicePixelRatio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    return {image, anchor};
}

MapSprite markerSprite(double devicePixelRatio, void (*paint)(QPainter &, ScreenPoint)) {
    // A point of room around the disc for its antialiased edge.
    const double half = markerRadius + 1;
    return sprite({2 * half, 2 * half}, {half, half}, devicePixelRatio, [&](QPainter &painter) {
        paint(painter, {half, half});
    });
}

} // namespace

MapSprite exitMarkerSprite(double devicePixelRatio) {
    return markerSprite(devicePixelRatio, paintExitMarker);
}

MapSprite landingMarkerSprite(double devicePixelRatio) {
    return markerSprite(devicePixelRatio, paintLandingMarker);
}

MapSprite jumpRunLabelSprite(QSizeF size, const QFont &font, double devicePixelRatio) {
    return sprite(size, {0, 0}, devicePixelRatio, [&](QPainter &painter) {
        paintJumpRunLabel(painter, {0, 0, size.width(), size.height()}, font);
    });
}

MapSprite scaleBarSprite(const ScaleBar &bar, const QFont &font, double devicePixelRatio) {
    const QFontMetricsF metrics(font);
    const QString label = QString::fromStdString(bar.label);
    // Room for the label 8 points above the bar and for the bar's 4-point dark edge.
    const QPointF left(4, 8 + metrics.ascent() + 2);
    const QSizeF size(8 + std::max(bar.length, 4 + metrics.horizontalAdvance(label)), left.y() + 4);
    return sprite(size, left, devicePixelRatio,
                  [&](QPainter &painter) { paintScaleBar(painter, bar, left, font); });
}

MapSprite attributionSprite(const QString &text, const QFont &font, double devicePixelRatio) {
    const QFontMetricsF metrics(font);
    const QSizeF size(metrics.horizontalAdvance(text) + 8, metrics.height() + 2);
    return sprite(size, {size.width(), size.height()}, devicePixelRatio, [&](QPainter &painter) {
        paintAttribution(painter, QRectF(QPointF(0, 0), size), text, font);
    });
}

} // namespace korvanta
