#include "detail/map/HoveredPinList.h"

namespace korvanta {

QVariant HoveredPinList::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const HoveredPinRow &row = rows()[static_cast<std::size_t>(index.row())];
    switch (role) {
    case isShownRole:
        return row.isShown;
    case pinXRole:
        return row.pinX;
    case pinYRole:
        return row.pinY;
    case nameRole:
        return row.name;
    case colorRole:
        return row.color;
    case pillColorRole:
        return row.pillColor;
    case textColorRole:
        return row.textColor;
    default:
        return {};
    }
}

QHash<int, QByteArray> HoveredPinList::roleNames() const {
    return {{isShownRole, "isShown"},    {pinXRole, "pinX"},      {pinYRole, "pinY"},
            {nameRole, "pinName"},       {colorRole, "pinColor"}, {pillColorRole, "pillColor"},
            {textColorRole, "textColor"}};
}

} // namespace korvanta
