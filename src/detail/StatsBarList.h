#pragma once

#include "model/InPlaceListModel.h"

#include <QColor>
#include <QString>
#include <QStringList>

namespace korvanta {

// One track's statistics bar: its jumper, named with companions only, and its figures in their order.
struct StatsBarRow {
    QString trackID;
    bool showName = false;
    bool isHidden = false;
    QString name;
    QString tooltip;
    QColor color;
    QStringList statLabels;
    QStringList statValues;

    friend bool operator==(const StatsBarRow &, const StatsBarRow &) = default;
};

// The statistics bars, one row per track, so that another jump of as many tracks, or other units, change
// values only.
class StatsBarList : public InPlaceListModel<StatsBarRow> {
    Q_OBJECT

public:
    enum Role {
        trackIDRole = Qt::UserRole,
        showNameRole,
        isHiddenRole,
        nameRole,
        tooltipRole,
        colorRole,
        statLabelsRole,
        statValuesRole
    };

    using InPlaceListModel::InPlaceListModel;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

} // namespace korvanta
