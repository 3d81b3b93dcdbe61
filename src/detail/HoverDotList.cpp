#include "detail/HoverDotList.h"

namespace korvanta {

QVariant HoverDotList::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const HoverDotRow &row = rows()[static_cast<std::size_t>(index.row())];
    switch (role) {
    case isShownRole:
        return row.isShown;
    case centreXRole:
        return row.centreX;
    case centreYRole:
        return row.centreY;
    case colorRole:
        return row.color;
    default:
        return {};
    }
}

QHash<int, QByteArray> HoverDotList::roleNames() const {
    return {{isShownRole, "isShown"},
            {centreXRole, "centreX"},
            {centreYRole, "centreY"},
            {colorRole, "dotColor"}};
}

} // namespace korvanta
