#pragma once

#include "detail/map/ScaleBar.h"

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>

namespace korvanta {

// A small picture laid on the map at a position: drawn at the device pixel ratio, `anchor` is the point
// of it, in points, that goes on the position.
struct MapSprite {
    QImage image;
    QPointF anchor;
};

MapSprite exitMarkerSprite(double devicePixelRatio);
MapSprite landingMarkerSprite(double devicePixelRatio);
// The label of `size` points, anchored at its top-left corner.
MapSprite jumpRunLabelSprite(QSizeF size, const QFont &font, double devicePixelRatio);
// Anchored at the left end of the bar.
MapSprite scaleBarSprite(const ScaleBar &bar, const QFont &font, double devicePixelRatio);
// Anchored at its bottom-right corner.
MapSprite attributionSprite(const QString &text, const QFont &font, double devicePixelRatio);

} // namespace korvanta
