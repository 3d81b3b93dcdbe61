#include "detail/LegendList.h"

namespace korvanta {

QVariant LegendList::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const LegendRow &row = rows()[static_cast<std::size_t>(index.row())];
    switch (role) {
    case nameRole:
        return row.name;
    case colorRole:
        return row.color;
    default:
        return {};
    }
}

QHash<int, QByteArray> LegendList::roleNames() const {
    return {{nameRole, "name"}, {colorRole, "jumperColor"}};
}

} // namespace korvanta
