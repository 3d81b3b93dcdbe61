#pragma once

#include "detail/ChartAxis.h"
#include "detail/PlotMapping.h"
#include "detail/StaticCharts.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QSizeF>

namespace korvanta {

// The look of a chart's static layer that is not in its snapshot.
struct ChartStyle {
    QColor gridColor;
    QColor axisLabelColor;
    QFont axisLabelFont;
    QFont markerLabelFont;
};

// Where the plot area lies in an item of `size`: right of the axis labels, below room for the rules'
// letters.
PlotRect chartPlotRect(QSizeF size, const ChartStyle &style);

// Draws the static layer: grid lines with their value labels, then the lines thinned to the pixel grid,
// then the rules, then their letters, staggered where they would overlap. Works on any paint device, so the
// software and the OpenGL renderer show the same.
void paintChart(QPainter &painter, const ChartDrawing &drawing, const ChartAxis &axis,
                const PlotMapping &mapping, const ChartStyle &style);

QColor qColorOf(Color color);
Color colorOf(const QColor &color);

} // namespace korvanta
