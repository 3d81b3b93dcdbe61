#include "detail/HoverReadoutList.h"

namespace korvanta {

QVariant HoverReadoutList::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const HoverReadoutRow &row = rows()[static_cast<std::size_t>(index.row())];
    switch (role) {
    case colorRole:
        return row.color;
    case nameRole:
        return row.name;
    case valueRole:
        return row.value;
    case widestValueRole:
        return row.widestValue;
    default:
        return {};
    }
}

QHash<int, QByteArray> HoverReadoutList::roleNames() const {
    return {{colorRole, "readoutColor"},
            {nameRole, "readoutName"},
            {valueRole, "readoutValue"},
            {widestValueRole, "widestValue"}};
}

} // namespace korvanta
