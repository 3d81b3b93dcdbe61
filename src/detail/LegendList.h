#pragma once

#include "model/InPlaceListModel.h"

#include <QColor>
#include <QString>

namespace korvanta {

// One jumper of the toolbar's legend.
struct LegendRow {
    QString name;
    QColor color;

    friend bool operator==(const LegendRow &, const LegendRow &) = default;
};

// The toolbar's legend, one row per track, so that another jump of as many tracks changes values only.
class LegendList : public InPlaceListModel<LegendRow> {
    Q_OBJECT

public:
    enum Role { nameRole = Qt::UserRole, colorRole };

    using InPlaceListModel::InPlaceListModel;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

} // namespace korvanta
