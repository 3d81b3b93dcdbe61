#include "detail/ChartPainter.h"

#include "detail/LineSegments.h"
#include "detail/PixelDecimation.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPen>
#include <QPointF>
#include <QVector>
#include <QtMath>
#include <algorithm>

namespace korvanta {
namespace {

// The axis labels sit in a column at least this wide, right-aligned, with a gap to the plot.
constexpr double axisLabelWidth = 40;
constexpr double axisLabelGap = 4;

void paintAxis(QPainter &painter, const ChartAxis &axis, const PlotMapping &mapping,
               const ChartStyle &style) {
    const QFontMetricsF metrics(style.axisLabelFont);
    painter.setFont(style.axisLabelFont);
    const PlotRect &plot = mapping.plot;
    for (double tick : axis.ticks) {
        const double y = mapping.yPosition(tick);
        painter.setPen(QPen(style.gridColor, 1));
        painter.drawLine(QPointF(plot.x, y), QPointF(plot.x + plot.width, y));
        painter.setPen(style.axisLabelColor);
        const QRectF label(plot.x - axisLabelGap - axisLabelWidth, y - metrics.height() / 2, axisLabelWidth,
                           metrics.height());
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter,
                         QString::fromStdString(formatAxisValue(tick)));
    }
}

QVector<QLineF> qLinesOf(const std::vector<PlotSegment> &segments) {
    QVector<QLineF> lines;
    lines.reserve(static_cast<qsizetype>(segments.size()));
    for (const PlotSegment &segment : segments)
        lines.append(QLineF(segment.from.x, segment.from.y, segment.to.x, segment.to.y));
    return lines;
}

QPen segmentPen(QColor color, double width, Qt::PenCapStyle cap) {
    return QPen(color, width, Qt::SolidLine, cap, Qt::MiterJoin);
}

// A line is stroked as separate segments, which the software renderer draws far faster than one joined
// path, into a layer of its own in its opaque colour, and then laid on with the colour's opacity:
// segments overlap where they meet, and drawn translucent those overlaps would show as darker beads.
void paintLine(QPainter &painter, const std::vector<PlotSegment> &segments, QColor color, double width,
               Qt::PenCapStyle cap, QImage &layer) {
    if (segments.empty()) return;
    layer.fill(Qt::transparent);
    {
        QPainter onLayer(&layer);
        onLayer.setRenderHint(QPainter::Antialiasing, true);
        QColor opaque = color;
        opaque.setAlpha(255);
        onLayer.setPen(segmentPen(opaque, width, cap));
        onLayer.drawLines(qLinesOf(segments));
    }
    painter.save();
    painter.setOpacity(painter.opacity() * color.alphaF());
    painter.drawImage(QPointF(0, 0), layer);
    painter.restore();
}

QImage layerFor(const QPainter &painter) {
    const QPaintDevice &device = *painter.device();
    const double ratio = device.devicePixelRatioF();
    QImage layer(qCeil(device.width() * ratio), qCeil(device.height() * ratio),
                 QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    return layer;
}

void paintLines(QPainter &painter, const ChartDrawing &drawing, const PlotMapping &mapping, QImage &layer) {
    std::vector<PlotPoint> thinned;
    std::vector<PlotSegment> segments;
    for (const ChartLine &line : drawing.lines) {
        decimateToPixels(line.points.span(), mapping, thinned);
        segments.clear();
        if (line.stroke.dash.empty())
            appendColumnSegments(thinned, line.stroke.width / 2, segments);
        else
            appendLineSegments(thinned, line.stroke.dash, segments);
        // Square ends make the joints of a solid line whole; flat, antialiased ends would leave a faint bead
        // at each. Dashes keep their butt ends.
        paintLine(painter, segments, qColorOf(line.color), line.stroke.width,
                  line.stroke.dash.empty() ? Qt::SquareCap : Qt::FlatCap, layer);
    }
}

void paintRules(QPainter &painter, const ChartDrawing &drawing, const PlotMapping &mapping) {
    const PlotRect &plot = mapping.plot;
    std::vector<PlotSegment> segments;
    for (const ChartRule &rule : drawing.rules) {
        const double x = mapping.xPosition(rule.seconds);
        const PlotPoint ends[] = {{x, plot.y}, {x, plot.y + plot.height}};
        segments.clear();
        appendLineSegments(ends, rule.stroke.dash, segments);
        // The dashes of a rule never overlap: no layer needed.
        painter.setPen(segmentPen(qColorOf(rule.color), rule.stroke.width, Qt::FlatCap));
        painter.drawLines(qLinesOf(segments));
    }
}

// After all rules, so that no rule crosses a letter moved down into the plot.
void paintRuleLetters(QPainter &painter, const ChartDrawing &drawing, const PlotMapping &mapping,
                      const ChartStyle &style) {
    const QFontMetricsF metrics(style.markerLabelFont);
    std::vector<RuleLetter> letters;
    for (const ChartRule &rule : drawing.rules)
        letters.push_back(
            {mapping.xPosition(rule.seconds), metrics.horizontalAdvance(QChar::fromLatin1(rule.letter))});
    const std::vector<LetterPlace> places = placeRuleLetters(letters, mapping.plot.x + mapping.plot.width);
    painter.setFont(style.markerLabelFont);
    for (std::size_t index = 0; index < places.size(); ++index) {
        const ChartRule &rule = drawing.rules[index];
        const double baseline = mapping.plot.y - metrics.descent() + places[index].line * metrics.height();
        painter.setPen(qColorOf(rule.labelColor));
        painter.drawText(QPointF(places[index].x, baseline), QString(QChar::fromLatin1(rule.letter)));
    }
}

} // namespace

QColor qColorOf(Color color) {
    return QColor(color.red, color.green, color.blue, color.alpha);
}

Color colorOf(const QColor &color) {
    const QColor rgb = color.toRgb();
    return {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
            static_cast<std::uint8_t>(rgb.blue()), static_cast<std::uint8_t>(rgb.alpha())};
}

PlotRect chartPlotRect(QSizeF size, const ChartStyle &style) {
    const double labelHeight = QFontMetricsF(style.axisLabelFont).height();
    const double top = std::max(QFontMetricsF(style.markerLabelFont).height(), labelHeight / 2);
    const double left = axisLabelWidth + axisLabelGap;
    return {left, top, std::max(0.0, size.width() - left),
            std::max(0.0, size.height() - top - labelHeight / 2)};
}

void paintChart(QPainter &painter, const ChartDrawing &drawing, const ChartAxis &axis,
                const PlotMapping &mapping, const ChartStyle &style) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintAxis(painter, axis, mapping, style);
    QImage layer = layerFor(painter);
    painter.save();
    // The lines stay inside the plot; the rules' letters stand on the line above it.
    painter.setClipRect(QRectF(mapping.plot.x, mapping.plot.y, mapping.plot.width, mapping.plot.height));
    paintLines(painter, drawing, mapping, layer);
    painter.restore();
    paintRules(painter, drawing, mapping);
    paintRuleLetters(painter, drawing, mapping, style);
}

} // namespace korvanta
