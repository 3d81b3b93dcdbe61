#include "overview/HeatmapPainter.h"

#include "overview/TrendBars.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>

namespace korvanta {

namespace {

constexpr double cellRadius = 2;
constexpr double trendBarRadius = 1;
constexpr double separatorOpacity = 0.18;
constexpr double outlineOpacity = 0.9;
constexpr double trendBarOpacity = 0.75;
constexpr double labelGap = 4;
const QString trendTitle = QStringLiteral("Weekly Trend");

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

// The weeks [first, last) whose columns meet the span [left, right).
std::pair<int, int> visibleWeeks(double left, double right, double pitch, int count) {
    const int first = std::clamp(static_cast<int>(std::floor(left / pitch)) - 1, 0, count);
    const int last = std::clamp(static_cast<int>(std::ceil(right / pitch)) + 1, first, count);
    return {first, last};
}

} // namespace

QColor HeatmapStyle::shadeColor(Shade shade) const {
    return withOpacity(shade.color == ShadeColor::green ? green : mark, shade.opacity);
}

std::vector<MonthLabel> labelsThatFit(const std::vector<MonthLabel> &labels, const HeatmapGeometry &geometry,
                                      const std::function<double(const QString &)> &textWidth, double gap) {
    std::vector<MonthLabel> kept;
    double nextX = std::numeric_limits<double>::infinity();
    for (auto label = labels.rbegin(); label != labels.rend(); ++label) {
        const double x = geometry.columnX(label->offset);
        if (x + textWidth(label->label) + gap > nextX) continue;
        kept.push_back(*label);
        nextX = x;
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}

HeatmapLayout heatmapLayout(const HeatmapScene &scene, const HeatmapStyle &style) {
    HeatmapLayout layout;
    const int weekCount = static_cast<int>(scene.grid.weeks.size());
    const QFontMetricsF labelMetrics(style.labelFont);
    const QFontMetricsF trendMetrics(style.trendFont);
    const QRectF gridRect = scene.geometry.gridRect(weekCount);
    layout.trendTop =
        layout.gridTop + (weekCount > 0 ? gridRect.height() + HeatmapLayout::gridBottomPadding : 0);
    layout.trendBarsBottom =
        layout.trendTop + trendMetrics.height() + HeatmapLayout::trendTitleSpacing + trendBarMaxHeight;
    layout.height = layout.trendBarsBottom;
    layout.trendWidth = trendMetrics.horizontalAdvance(trendTitle);
    if (weekCount > 0)
        layout.trendWidth = std::max(layout.trendWidth, trendBarX(weekCount - 1) + trendBarWidth);
    double width = std::max(gridRect.width(), layout.trendWidth);
    for (const MonthLabel &label : scene.grid.monthLabels)
        width = std::max(width,
                         scene.geometry.columnX(label.offset) + labelMetrics.horizontalAdvance(label.label));
    layout.width = std::ceil(width);
    layout.labels = labelsThatFit(
        scene.grid.monthLabels, scene.geometry,
        [&](const QString &text) { return labelMetrics.horizontalAdvance(text); }, labelGap);
    return layout;
}

void paintHeatmap(QPainter &painter, const HeatmapScene &scene, const HeatmapLayout &layout,
                  const HeatmapStyle &style, double left, double width) {
    const HeatmapGrid &grid = scene.grid;
    const HeatmapGeometry &geometry = scene.geometry;
    const int weekCount = static_cast<int>(grid.weeks.size());
    const double right = left + width;
    painter.setRenderHint(QPainter::Antialiasing);

    // Month labels, caption font, at their column; one that starts left of the span may still reach into it.
    painter.setFont(style.labelFont);
    painter.setPen(style.labelColor);
    const QFontMetricsF labelMetrics(style.labelFont);
    for (const MonthLabel &label : layout.labels) {
        const double x = geometry.columnX(label.offset);
        if (x > right || x + labelMetrics.horizontalAdvance(label.label) < left) continue;
        painter.drawText(QPointF(x, labelMetrics.ascent()), label.label);
    }

    // Cells and month separators of the visible columns.
    const auto [firstWeek, lastWeek] = visibleWeeks(left, right, geometry.pitch(), weekCount);
    painter.setPen(Qt::NoPen);
    painter.translate(0, layout.gridTop);
    const double gridHeight = geometry.gridRect(weekCount).height();
    const QColor separator = withOpacity(style.mark, separatorOpacity);
    auto starts = std::lower_bound(grid.monthStartWeeks.begin(), grid.monthStartWeeks.end(), firstWeek);
    for (; starts != grid.monthStartWeeks.end() && *starts < lastWeek; ++starts)
        if (*starts > 0)
            painter.fillRect(QRectF(geometry.separatorX(*starts) - 0.5, 0, 1, gridHeight), separator);
    std::array<QColor, shadeLevelCount> shades;
    for (int level = 0; level < shadeLevelCount; ++level) shades[level] = style.shadeColor(levelShade(level));
    for (int week = firstWeek; week < lastWeek; ++week) {
        for (int day = 0; day < 7; ++day) {
            painter.setBrush(shades[shadeLevel(grid.weeks[week].days[day].count, grid.busiestDayCount)]);
            painter.drawRoundedRect(geometry.cellRect({week, day}), cellRadius, cellRadius);
        }
    }
    if (scene.selectedCell && scene.selectedCell->week >= firstWeek && scene.selectedCell->week < lastWeek) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(withOpacity(style.mark, outlineOpacity), 1));
        painter.drawRoundedRect(geometry.cellRect(*scene.selectedCell).adjusted(0.5, 0.5, -0.5, -0.5),
                                cellRadius, cellRadius);
    }
    painter.translate(0, -layout.gridTop);

    // The weekly trend: its title, then one bar per week standing on a common base line.
    const QFontMetricsF trendMetrics(style.trendFont);
    const double trendLeft = trendStripLeft(left, width, layout.width, layout.trendWidth);
    painter.translate(trendLeft, 0);
    painter.setFont(style.trendFont);
    painter.setPen(style.trendTitleColor);
    painter.drawText(QPointF(0, layout.trendTop + trendMetrics.ascent()), trendTitle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(style.green, trendBarOpacity));
    const double barPitch = trendBarWidth + trendBarSpacing;
    const auto [firstBar, lastBar] = visibleWeeks(left - trendLeft, right - trendLeft, barPitch,
                                                  static_cast<int>(scene.trendBarHeights.size()));
    for (int week = firstBar; week < lastBar; ++week) {
        const double height = scene.trendBarHeights[week];
        painter.drawRoundedRect(
            QRectF(trendBarX(week), layout.trendBarsBottom - height, trendBarWidth, height), trendBarRadius,
            trendBarRadius);
    }
    painter.translate(-trendLeft, 0);
}

} // namespace korvanta
