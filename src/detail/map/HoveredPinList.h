#pragma once

#include "model/InPlaceListModel.h"

#include <QString>

namespace korvanta {

// The pin of one visible track at the hovered time: where it stands in the map item, its name and its
// colours (as #AARRGGBB), shown while the track has a sample at that time.
struct HoveredPinRow {
    bool isShown = false;
    double pinX = 0;
    double pinY = 0;
    QString name;
    QString color;
    QString pillColor;
    QString textColor;

    friend bool operator==(const HoveredPinRow &, const HoveredPinRow &) = default;
};

// The hovered pins, one row per visible track, so that moving the pointer or the map changes values only.
class HoveredPinList : public InPlaceListModel<HoveredPinRow> {
    Q_OBJECT

public:
    enum Role {
        isShownRole = Qt::UserRole,
        pinXRole,
        pinYRole,
        nameRole,
        colorRole,
        pillColorRole,
        textColorRole
    };

    using InPlaceListModel::InPlaceListModel;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

} // namespace korvanta
