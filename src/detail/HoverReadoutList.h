#pragma once

#include "model/InPlaceListModel.h"

#include <QColor>
#include <QString>

namespace korvanta {

// One read-out of a chart row's header: a track's name and its value at the hovered time, and the widest
// value it can show, which the header reserves.
struct HoverReadoutRow {
    QColor color;
    QString name; // empty where the row shows no names
    QString value;
    QString widestValue;

    friend bool operator==(const HoverReadoutRow &, const HoverReadoutRow &) = default;
};

// The read-outs of one header, one row per track with points, changed in place as the hovered time moves.
class HoverReadoutList : public InPlaceListModel<HoverReadoutRow> {
    Q_OBJECT

public:
    enum Role { colorRole = Qt::UserRole, nameRole, valueRole, widestValueRole };

    using InPlaceListModel::InPlaceListModel;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

} // namespace korvanta
