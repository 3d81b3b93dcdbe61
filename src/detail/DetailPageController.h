#pragma once

#include "detail/LegendList.h"
#include "detail/StatsBarList.h"
#include "model/KorvantaModel.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace korvanta {

// The detail page's values and toolbar commands for QML: title, statistics bars, the "Data Series" menu,
// the zoom group and the legend. The page keeps no state: everything is read from the model, and every
// control changes it.
class DetailPageController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(korvanta::KorvantaModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QString pageTitle READ pageTitle NOTIFY tracksChanged)
    // One bar per track (StatsBarList).
    Q_PROPERTY(QAbstractItemModel *statsBars READ statsBars CONSTANT)
    // Per section: {title, toggles: [{label, isOn}]}.
    Q_PROPERTY(QVariantList menuSections READ menuSections NOTIFY menuChanged)
    // Per button: {toggle, label, isOn}; `toggle` is what pressZoomToggle takes.
    Q_PROPERTY(QVariantList zoomButtons READ zoomButtons NOTIFY zoomButtonsChanged)
    // One item per track, with two or more (LegendList).
    Q_PROPERTY(QAbstractItemModel *legend READ legend CONSTANT)

public:
    explicit DetailPageController(QObject *parent = nullptr);

    KorvantaModel *model() const { return model_; }
    void setModel(KorvantaModel *model);
    QString pageTitle() const;
    StatsBarList *statsBars() { return &statsBars_; }
    QVariantList menuSections() const;
    QVariantList zoomButtons() const;
    LegendList *legend() { return &legend_; }

    // A menu item of a section switched on or off.
    Q_INVOKABLE void setMenuToggle(const QString &sectionTitle, const QString &label, bool isOn);
    Q_INVOKABLE void pressZoomToggle(int toggle);

signals:
    void modelChanged();
    void tracksChanged();
    void menuChanged();
    void zoomButtonsChanged();

private:
    void updateStatsBars();
    void updateLegend();

    QPointer<KorvantaModel> model_;
    StatsBarList statsBars_;
    LegendList legend_;
};

} // namespace korvanta
