#pragma once

#include "detail/ChartAxis.h"
#include "detail/ChartPainter.h"
#include "detail/ChartStack.h"
#include "detail/PlotMapping.h"
#include "detail/StaticCharts.h"
#include "model/KorvantaModel.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace korvanta {

// The lines, rules and y axis of one chart row, read from the model. It takes a new snapshot whenever the
// model's visible data, tracks or zoom change and repaints only when the snapshot differs from the one it
// drew (or its size or look changed); the hovered time is not among its inputs, so pointer movement never
// repaints it.
class StaticChartItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(korvanta::KorvantaModel *model READ model WRITE setModel NOTIFY modelChanged)
    // "series", "horizontalDistance" or "distance".
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY rowChanged)
    // The raw text of the series or distance series of the row.
    Q_PROPERTY(QString series READ series WRITE setSeries NOTIFY rowChanged)
    Q_PROPERTY(QColor primaryColor READ primaryColor WRITE setPrimaryColor NOTIFY lookChanged)
    Q_PROPERTY(QColor gridColor READ gridColor WRITE setGridColor NOTIFY lookChanged)
    Q_PROPERTY(QColor axisLabelColor READ axisLabelColor WRITE setAxisLabelColor NOTIFY lookChanged)
    Q_PROPERTY(QFont axisLabelFont READ axisLabelFont WRITE setAxisLabelFont NOTIFY lookChanged)
    Q_PROPERTY(QFont markerLabelFont READ markerLabelFont WRITE setMarkerLabelFont NOTIFY lookChanged)
    Q_PROPERTY(QRectF plotRect READ plotRect NOTIFY mappingChanged)
    // How many times the content was painted, for tests.
    Q_PROPERTY(int paintCount READ paintCount NOTIFY painted)

public:
    explicit StaticChartItem(QQuickItem *parent = nullptr);

    KorvantaModel *model() const { return model_; }
    void setModel(KorvantaModel *model);
    QString kind() const { return kind_; }
    void setKind(const QString &kind);
    QString series() const { return series_; }
    void setSeries(const QString &series);
    QColor primaryColor() const { return primaryColor_; }
    void setPrimaryColor(const QColor &color);
    QColor gridColor() const { return style_.gridColor; }
    void setGridColor(const QColor &color);
    QColor axisLabelColor() const { return style_.axisLabelColor; }
    void setAxisLabelColor(const QColor &color);
    QFont axisLabelFont() const { return style_.axisLabelFont; }
    void setAxisLabelFont(const QFont &font);
    QFont markerLabelFont() const { return style_.markerLabelFont; }
    void setMarkerLabelFont(const QFont &font);
    QRectF plotRect() const;
    int paintCount() const { return paintCount_; }

    // Between times and values and this item's coordinates, as drawn.
    const PlotMapping &mapping() const { return mapping_; }
    Q_INVOKABLE double xPosition(double seconds) const { return mapping_.xPosition(seconds); }
    Q_INVOKABLE double yPosition(double value) const { return mapping_.yPosition(value); }
    Q_INVOKABLE double secondsAt(double x) const { return mapping_.secondsAt(x); }

    const std::optional<StaticChart> &snapshot() const { return snapshot_; }

    void paint(QPainter *painter) override;

signals:
    void modelChanged();
    void rowChanged();
    void lookChanged();
    void mappingChanged();
    void painted();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void takeSnapshot();
    void layOut();
    void setLook(auto &stored, const auto &value);

    QPointer<KorvantaModel> model_;
    QString kind_;
    QString series_;
    QColor primaryColor_;
    ChartStyle style_;
    std::optional<StaticChart> snapshot_;
    ChartDrawing drawing_;
    ClosedRange displayRange_;
    ChartAxis axis_;
    PlotMapping mapping_;
    int paintCount_ = 0;
};

} // namespace korvanta
