#pragma once

#include "overview/HeatmapHover.h"
#include "overview/HeatmapPainter.h"
#include "overview/OverviewStatistics.h"

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace korvanta {

// The day heatmap with its month labels and weekly trend, as one painted item with its own hit testing.
// It is as wide as the view that scrolls it and paints the columns under `contentX` only, so a span of many
// years costs what one screen of it costs. Days travel as ISO dates ("2026-12-18"), which QML passes on
// unchanged in any time zone.
class JumpHeatmapView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(korvanta::JumpsPerDay jumpsPerDay READ jumpsPerDay WRITE setJumpsPerDay NOTIFY contentChanged)
    // The selected day, "" for none.
    Q_PROPERTY(QString selectedDay READ selectedDay WRITE setSelectedDay NOTIFY selectedDayChanged)
    Q_PROPERTY(double cellSize READ cellSize WRITE setCellSize NOTIFY contentChanged)
    Q_PROPERTY(double cellSpacing READ cellSpacing WRITE setCellSpacing NOTIFY contentChanged)
    Q_PROPERTY(double contentX READ contentX WRITE setContentX NOTIFY contentXChanged)
    Q_PROPERTY(double contentWidth READ contentWidth NOTIFY contentChanged)
    Q_PROPERTY(QColor green READ green WRITE setGreen NOTIFY lookChanged)
    Q_PROPERTY(QColor markColor READ markColor WRITE setMarkColor NOTIFY lookChanged)
    Q_PROPERTY(QColor labelColor READ labelColor WRITE setLabelColor NOTIFY lookChanged)
    Q_PROPERTY(QFont labelFont READ labelFont WRITE setLabelFont NOTIFY lookChanged)
    Q_PROPERTY(QFont trendFont READ trendFont WRITE setTrendFont NOTIFY lookChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY contentChanged)
    // The hovered day's read-out, "" while no day is hovered; its count, -1 meanwhile.
    Q_PROPERTY(QString hoverText READ hoverText NOTIFY hoverChanged)
    Q_PROPERTY(int hoverCount READ hoverCount NOTIFY hoverChanged)
    // How many times the content was painted, for tests.
    Q_PROPERTY(int paintCount READ paintCount NOTIFY painted)

public:
    explicit JumpHeatmapView(QQuickItem *parent = nullptr);

    const JumpsPerDay &jumpsPerDay() const { return jumpsPerDay_; }
    void setJumpsPerDay(const JumpsPerDay &jumpsPerDay);
    QString selectedDay() const;
    void setSelectedDay(const QString &day);
    double cellSize() const { return scene_.geometry.cellSize; }
    void setCellSize(double size);
    double cellSpacing() const { return scene_.geometry.cellSpacing; }
    void setCellSpacing(double spacing);
    double contentX() const { return contentX_; }
    void setContentX(double x);
    double contentWidth() const { return layout_.width; }
    QColor green() const { return style_.green; }
    void setGreen(const QColor &color);
    QColor markColor() const { return style_.mark; }
    void setMarkColor(const QColor &color);
    QColor labelColor() const { return style_.labelColor; }
    void setLabelColor(const QColor &color);
    QFont labelFont() const { return style_.labelFont; }
    void setLabelFont(const QFont &font);
    QFont trendFont() const { return style_.trendFont; }
    void setTrendFont(const QFont &font);
    QString totalText() const;
    QString hoverText() const;
    int hoverCount() const { return hoveredDay_ ? hoveredDay_->count : -1; }
    int paintCount() const { return paintCount_; }

    // The legend's swatch of a level, 0 to 4.
    Q_INVOKABLE QColor levelColor(int level) const;
    // Where a day's cell lies in this item's coordinates, for tests; empty when the grid does not hold it.
    Q_INVOKABLE QRectF cellRect(const QString &day) const;

    void paint(QPainter *painter) override;

signals:
    void contentChanged();
    void selectedDayChanged();
    void contentXChanged();
    void lookChanged();
    void hoverChanged();
    void painted();
    // A day cell was clicked; the page decides whether that selects or clears the day.
    void dayClicked(const QString &day);

protected:
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void rebuild();
    void relayOut();
    void setLook(auto &stored, const auto &value);
    std::optional<HeatmapCell> cellAt(QPointF position) const;
    void hoverCell(std::optional<HeatmapCell> cell);

    JumpsPerDay jumpsPerDay_;
    QDate selectedDay_;
    HeatmapScene scene_;
    HeatmapStyle style_;
    HeatmapLayout layout_;
    double contentX_ = 0;
    std::optional<HeatmapCell> hoveredCell_;
    std::optional<HeatmapDay> hoveredDay_;
    std::optional<HeatmapCell> pressedCell_;
    int paintCount_ = 0;
};

} // namespace korvanta
