#pragma once

#include "core/JumpRunLine.h"
#include "detail/map/MapCamera.h"
#include "detail/map/StrokeStyles.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QString>
#include <optional>

class QPainter;

namespace korvanta {

class TileLoader;

// The pen of a map line: Qt counts dashes in pen widths, the styles in points.
QPen strokePen(const StrokeStyle &style, const QColor &color);

void paintBackground(QPainter &painter, ViewportSize viewport);
// The tiles at hand under the view; a tile not loaded yet is stood in for by a part of a coarser one that is.
void paintTiles(QPainter &painter, const MapCamera &camera, ViewportSize viewport, TileLoader &tiles);
void paintJumpRun(QPainter &painter, const MapCamera &camera, ViewportSize viewport, const MapLine &line,
                  const QFont &labelFont);
void paintExitMarker(QPainter &painter, ScreenPoint at);
void paintLandingMarker(QPainter &painter, ScreenPoint at);
void paintScaleBar(QPainter &painter, const MapCamera &camera, ViewportSize viewport, bool useMetric,
                   const QFont &font);
void paintAttribution(QPainter &painter, ViewportSize viewport, const QString &text, const QFont &font);

} // namespace korvanta
