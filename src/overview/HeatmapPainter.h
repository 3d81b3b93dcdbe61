#pragma once

#include "overview/HeatmapGeometry.h"
#include "overview/HeatmapGrid.h"
#include "overview/HeatmapShade.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <functional>
#include <optional>
#include <vector>

namespace korvanta {

// The heatmap's colours and fonts. `mark` stands where a dark window shows white: empty cells, month
// separators and the selected day's outline, so that a light window can mirror them in black.
struct HeatmapStyle {
    QColor green;
    QColor mark = Qt::white;
    QColor labelColor;
    QColor trendTitleColor;
    QFont labelFont;
    QFont trendFont;

    QColor shadeColor(Shade shade) const;
};

// What the heatmap draws, worked out when its inputs change, so that a repaint only paints.
struct HeatmapScene {
    HeatmapGrid grid;
    std::vector<double> trendBarHeights;
    std::optional<HeatmapCell> selectedCell;
    HeatmapGeometry geometry;
};

// Where the three strips lie, top to bottom: month labels, the grid, the weekly trend.
struct HeatmapLayout {
    static constexpr double labelStripHeight = 14;
    static constexpr double labelBottomPadding = 3;
    static constexpr double gridBottomPadding = 8;
    static constexpr double trendTitleSpacing = 2;

    double gridTop = labelStripHeight + labelBottomPadding;
    double trendTop = 0;
    double trendBarsBottom = 0;
    double trendWidth = 0; // the weekly trend's title or bars, whichever is wider
    double width = 0;
    double height = 0;
    std::vector<MonthLabel> labels; // the month labels that show
};

// The labels that do not run into the next one, `gap` apart at least; a later label wins, so a month whose
// first week is the grid's first column gives way to the next month's label.
std::vector<MonthLabel> labelsThatFit(const std::vector<MonthLabel> &labels, const HeatmapGeometry &geometry,
                                      const std::function<double(const QString &)> &textWidth, double gap);

HeatmapLayout heatmapLayout(const HeatmapScene &scene, const HeatmapStyle &style);

// Paints the columns, labels and bars that meet [left, left + width) of the content; a span of many
// years costs no more than the part on screen. The painter's origin is the content's left edge.
void paintHeatmap(QPainter &painter, const HeatmapScene &scene, const HeatmapLayout &layout,
                  const HeatmapStyle &style, double left, double width);

} // namespace korvanta
