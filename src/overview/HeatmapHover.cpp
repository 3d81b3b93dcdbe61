#include "overview/HeatmapHover.h"

#include "overview/OverviewTexts.h"

namespace korvanta {

std::optional<HeatmapDay> hoveredDayAfter(const std::optional<HeatmapDay> &hovered, CellHoverPhase phase,
                                          const HeatmapDay &cell) {
    switch (phase) {
    case CellHoverPhase::entered:
        return cell;
    case CellHoverPhase::left:
        if (hovered && hovered->date == cell.date) return std::nullopt;
        break;
    }
    return hovered;
}

QString hoverReadOut(const HeatmapDay &day, const QString &dayText) {
    if (day.count <= 0) return QStringLiteral("No jumps on ") + dayText;
    return jumpsOnDayText(day.count, dayText);
}

} // namespace korvanta
