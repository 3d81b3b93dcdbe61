#pragma once

#include <QPointF>
#include <QRectF>
#include <optional>

namespace korvanta {

// A day cell by its column (week index) and row (day index within the week).
struct HeatmapCell {
    int week = 0;
    int day = 0;

    friend bool operator==(const HeatmapCell &, const HeatmapCell &) = default;
};

// Where the grid's cells lie, in the grid's own coordinates (the first cell's top-left corner at 0, 0).
// Arithmetic only, so hit testing costs the same for a span of many years as for one week.
struct HeatmapGeometry {
    double cellSize = 12;
    double cellSpacing = 2;

    double pitch() const { return cellSize + cellSpacing; }
    double columnX(int week) const { return week * pitch(); }
    // The month separator stands in the middle of the gap before its column.
    double separatorX(int week) const { return columnX(week) - cellSpacing / 2; }
    QRectF cellRect(HeatmapCell cell) const;
    QRectF gridRect(int weekCount) const;
    // The cell whose square holds the point; none in the gaps between cells and outside the grid.
    std::optional<HeatmapCell> cellAt(QPointF point, int weekCount) const;
};

} // namespace korvanta
