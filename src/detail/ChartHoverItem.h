#pragma once

#include "detail/StaticChartItem.h"

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace korvanta {

// What changes with the pointer over one chart row, drawn on top of its StaticChartItem: the hover line,
// one dot per line at the hovered time, and the band of a drag in progress. It reads the chart's mapping,
// so the pointer, the dots and the band meet the lines exactly, and it turns the pointer into times:
// `hovered` as it moves, `dragged` once a press has moved 4 points, `dragEnded` on release.
class ChartHoverItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(korvanta::StaticChartItem *chart READ chart WRITE setChart NOTIFY chartChanged)
    // Seconds, or undefined.
    Q_PROPERTY(QVariant hoveredSeconds READ hoveredSeconds WRITE setHoveredSeconds NOTIFY overlayChanged)
    Q_PROPERTY(QVariant dragStart READ dragStart WRITE setDragStart NOTIFY overlayChanged)
    Q_PROPERTY(QVariant dragEnd READ dragEnd WRITE setDragEnd NOTIFY overlayChanged)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY overlayChanged)
    Q_PROPERTY(QColor bandColor READ bandColor WRITE setBandColor NOTIFY overlayChanged)
    Q_PROPERTY(int dotCount READ dotCount NOTIFY overlayChanged)

public:
    explicit ChartHoverItem(QQuickItem *parent = nullptr);

    StaticChartItem *chart() const { return chart_; }
    void setChart(StaticChartItem *chart);
    QVariant hoveredSeconds() const;
    void setHoveredSeconds(const QVariant &seconds);
    QVariant dragStart() const;
    void setDragStart(const QVariant &seconds);
    QVariant dragEnd() const;
    void setDragEnd(const QVariant &seconds);
    QColor lineColor() const { return lineColor_; }
    void setLineColor(const QColor &color);
    QColor bandColor() const { return bandColor_; }
    void setBandColor(const QColor &color);
    int dotCount() const;

    void paint(QPainter *painter) override;

signals:
    void chartChanged();
    void overlayChanged();
    void hovered(double seconds);
    void dragged(double startSeconds, double currentSeconds);
    void dragEnded();

protected:
    void hoverMoveEvent(QHoverEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    double secondsAt(QPointF position) const;
    void setOptional(std::optional<double> &stored, const QVariant &value);

    QPointer<StaticChartItem> chart_;
    std::optional<double> hoveredSeconds_;
    std::optional<double> dragStart_;
    std::optional<double> dragEnd_;
    QColor lineColor_;
    QColor bandColor_;
    std::optional<QPointF> pressPosition_;
    bool isDragging_ = false;
};

} // namespace korvanta
