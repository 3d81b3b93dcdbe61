#pragma once

#include "detail/HoverReadoutList.h"
#include "model/KorvantaModel.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace korvanta {

// The header of one chart row: title, swatch, unit, and the time label and values at the hovered time.
class ChartRowHeader : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(korvanta::KorvantaModel *model READ model WRITE setModel NOTIFY changed)
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY changed)
    Q_PROPERTY(QString series READ series WRITE setSeries NOTIFY changed)
    Q_PROPERTY(QColor primaryColor READ primaryColor WRITE setPrimaryColor NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // The Theme colour of the swatch by name: "blue", "green", ...
    Q_PROPERTY(QString swatchColorName READ swatchColorName NOTIFY changed)
    Q_PROPERTY(QString unit READ unit NOTIFY changed)
    // "T+..." in the elevation row, else empty.
    Q_PROPERTY(QString timeLabel READ timeLabel NOTIFY hoverChanged)
    // The read-outs at the hovered time (HoverReadoutList); empty while nothing is hovered.
    Q_PROPERTY(QAbstractItemModel *readouts READ readouts CONSTANT)

public:
    explicit ChartRowHeader(QObject *parent = nullptr);

    KorvantaModel *model() const { return model_; }
    void setModel(KorvantaModel *model);
    QString kind() const { return kind_; }
    void setKind(const QString &kind);
    QString series() const { return series_; }
    void setSeries(const QString &series);
    QColor primaryColor() const { return primaryColor_; }
    void setPrimaryColor(const QColor &color);
    QString title() const;
    QString swatchColorName() const;
    QString unit() const;
    QString timeLabel() const { return timeLabel_; }
    QAbstractItemModel *readouts() { return &readouts_; }

signals:
    void changed();
    void hoverChanged();

private:
    // The row, its data or its units changed: what the header shows, and the widest read-outs, anew.
    void rowChanged();
    // The time label and the read-outs, anew: on every hovered time, and when what they read changes.
    void updateHover();
    std::vector<HoverReadoutRow> readoutRows() const;

    QPointer<KorvantaModel> model_;
    QString kind_;
    QString series_;
    QColor primaryColor_;
    QString timeLabel_;
    QStringList widestValues_;
    HoverReadoutList readouts_;
};

} // namespace korvanta
