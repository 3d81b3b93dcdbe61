#pragma once

#include "detail/HoverDotList.h"
#include "detail/StaticChartItem.h"

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace korvanta {

// What changes with the pointer over one chart row, laid over its StaticChartItem: where the hover line,
// the dots (one per line at the hovered time) and the band of a drag in progress go, in this item's
// coordinates, for light QML items to show; nothing is painted here. It reads the chart's mapping, so the
// pointer, the dots and the band meet the lines exactly, and it turns the pointer into times: `hovered` as
// it moves, `dragged` once a press has moved 4 points, `dragEnded` on release.
class ChartHoverItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(korvanta::StaticChartItem *chart READ chart WRITE setChart NOTIFY chartChanged)
    // Seconds, or undefined.
    Q_PROPERTY(QVariant hoveredSeconds READ hoveredSeconds WRITE setHoveredSeconds NOTIFY hoverChanged)
    Q_PROPERTY(QVariant dragStart READ dragStart WRITE setDragStart NOTIFY overlayChanged)
    Q_PROPERTY(QVariant dragEnd READ dragEnd WRITE setDragEnd NOTIFY overlayChanged)
    // The chart's plot area.
    Q_PROPERTY(QRectF plotRect READ plotRect NOTIFY overlayChanged)
    Q_PROPERTY(bool showsHoverLine READ showsHoverLine NOTIFY hoverChanged)
    Q_PROPERTY(qreal hoverLineX READ hoverLineX NOTIFY hoverChanged)
    // The dots (HoverDotList): one row per dot the lines can have, shown or not.
    Q_PROPERTY(QAbstractItemModel *dots READ dots CONSTANT)
    Q_PROPERTY(bool showsBand READ showsBand NOTIFY overlayChanged)
    Q_PROPERTY(qreal bandX READ bandX NOTIFY overlayChanged)
    Q_PROPERTY(qreal bandWidth READ bandWidth NOTIFY overlayChanged)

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
    QRectF plotRect() const;
    bool showsHoverLine() const;
    qreal hoverLineX() const;
    HoverDotList *dots() { return &dots_; }
    bool showsBand() const;
    qreal bandX() const;
    qreal bandWidth() const;

signals:
    void chartChanged();
    // The plot or the drag band moved.
    void overlayChanged();
    // The hovered time, or where it is drawn, changed.
    void hoverChanged();
    void hovered(double seconds);
    void dragged(double startSeconds, double currentSeconds);
    void dragEnded();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    double secondsAt(QPointF position) const;
    // The chart's x position of a time in this item's coordinates.
    double xOf(double seconds) const;
    std::optional<ClosedRange> band() const;
    bool setOptional(std::optional<double> &stored, const QVariant &value);
    // The plot or the snapshot changed: everything placed on it moves.
    void placementChanged();
    void updateDots();

    QPointer<StaticChartItem> chart_;
    std::optional<double> hoveredSeconds_;
    std::optional<double> dragStart_;
    std::optional<double> dragEnd_;
    std::optional<QPointF> pressPosition_;
    bool isDragging_ = false;
    HoverDotList dots_;
};

} // namespace korvanta
