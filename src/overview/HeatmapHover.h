#pragma once

#include "overview/HeatmapGrid.h"

#include <QString>
#include <optional>

namespace korvanta {

enum class CellHoverPhase { entered, left };

// The hovered day after the pointer entered or left `cell`. Leaving clears only the cell's own day: when
// the pointer moves straight to a neighbour, the neighbour's enter may come before the first cell's leave,
// and the neighbour must stay.
std::optional<HeatmapDay> hoveredDayAfter(const std::optional<HeatmapDay> &hovered, CellHoverPhase phase,
                                          const HeatmapDay &cell);

// "3 jumps on Dec 18, 2026", "1 jump on ...", "No jumps on ..."; `dayText` is the day already formatted.
QString hoverReadOut(const HeatmapDay &day, const QString &dayText);

} // namespace korvanta
