#include "overview/HeatmapGeometry.h"

#include <cmath>

namespace korvanta {

namespace {

constexpr int daysPerWeek = 7;

// The index of the square along one axis that holds `position`, when it lies on a square and not in a gap.
std::optional<int> squareIndex(double position, double size, double pitch, int count) {
    if (!(position >= 0)) return std::nullopt; // NaN too
    const double index = std::floor(position / pitch);
    if (index >= count || position - index * pitch >= size) return std::nullopt;
    return static_cast<int>(index);
}

} // namespace

QRectF HeatmapGeometry::cellRect(HeatmapCell cell) const {
    return {columnX(cell.week), cell.day * pitch(), cellSize, cellSize};
}

QRectF HeatmapGeometry::gridRect(int weekCount) const {
    if (weekCount <= 0) return {};
    return {0, 0, weekCount * pitch() - cellSpacing, daysPerWeek * pitch() - cellSpacing};
}

std::optional<HeatmapCell> HeatmapGeometry::cellAt(QPointF point, int weekCount) const {
    const std::optional<int> week = squareIndex(point.x(), cellSize, pitch(), weekCount);
    const std::optional<int> day = squareIndex(point.y(), cellSize, pitch(), daysPerWeek);
    if (!week || !day) return std::nullopt;
    return HeatmapCell{*week, *day};
}

} // namespace korvanta
