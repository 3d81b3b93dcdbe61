#pragma once

#include "core/DisplayWindow.h"
#include "detail/ChartRecords.h"
#include "detail/ChartStack.h"
#include "detail/StaticCharts.h"
#include "model/KorvantaModel.h"

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace korvanta {

// The chart stack's values, read from the model.

// The window the charts show: the zoom range, else the whole jump.
ClosedRange displayRange(const KorvantaModel &model);

// A row named as QML names it: kind "series" with a series' raw text, "horizontalDistance", or "distance"
// with a distance series' raw text. None for any other text.
std::optional<ChartRow> chartRowNamed(const QString &kind, const QString &series);
QString kindName(ChartRowKind kind);

// The snapshot of one row's lines and rules, its markers limited to the window.
StaticChart staticChart(const KorvantaModel &model, const ChartRow &row, Color primaryColor);

// The row's header read-outs at the model's hovered time.
std::vector<HoverReadout> hoverReadouts(const KorvantaModel &model, const ChartRow &row, Color primaryColor);

// The widest value each of those read-outs can show in the window.
std::vector<std::string> widestReadoutValues(const KorvantaModel &model, const ChartRow &row);

// The row's hover dots for `hoveredSeconds` over the snapshot's lines.
std::vector<HoverChartPoint> hoverPoints(const StaticChart &chart, std::optional<double> hoveredSeconds,
                                         ClosedRange displayRange);

} // namespace korvanta
