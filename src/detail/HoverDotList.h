#pragma once

#include "model/InPlaceListModel.h"

#include <QColor>

namespace korvanta {

// One hover dot of a chart row: its centre in the overlay and its fill, shown while the line it belongs to
// has a point within reach of the hovered time.
struct HoverDotRow {
    bool isShown = false;
    double centreX = 0;
    double centreY = 0;
    QColor color;

    friend bool operator==(const HoverDotRow &, const HoverDotRow &) = default;
};

// The hover dots of one row, one row per dot the row's lines can have (its id), so that moving the pointer
// changes values only.
class HoverDotList : public InPlaceListModel<HoverDotRow> {
    Q_OBJECT

public:
    enum Role { isShownRole = Qt::UserRole, centreXRole, centreYRole, colorRole };

    using InPlaceListModel::InPlaceListModel;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

} // namespace korvanta
