#pragma once

#include "core/JumpRunLine.h"
#include "detail/map/MapAnnotations.h"
#include "detail/map/MapCamera.h"
#include "detail/map/ScaleBar.h"
#include "detail/map/StrokeStyles.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QString>
#include <optional>

class QPainter;

namespace korvanta {

// The pen of a map line: Qt counts dashes in pen widths, the styles in points.
QPen strokePen(const StrokeStyle &style, const QColor &color);

// The map's colour where it has no imagery.
inline QColor mapBackground() {
    return {0x1b, 0x1e, 0x23};
}

// The jump run's dashed line and the arrow at its end.
void paintJumpRun(QPainter &painter, const MapCamera &camera, ViewportSize viewport, const MapLine &line);
void paintJumpRunLabel(QPainter &painter, const ScreenRect &rect, const QFont &font);
// Each marker is a disc of markerRadius points about `at`.
inline constexpr double markerRadius = 9;
void paintExitMarker(QPainter &painter, ScreenPoint at);
void paintLandingMarker(QPainter &painter, ScreenPoint at);
// The bar from `left` to the right on its baseline, its label above.
void paintScaleBar(QPainter &painter, const ScaleBar &bar, QPointF left, const QFont &font);
void paintAttribution(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font);

} // namespace korvanta
