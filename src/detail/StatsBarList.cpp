#include "detail/StatsBarList.h"

namespace korvanta {

QVariant StatsBarList::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const StatsBarRow &row = rows()[static_cast<std::size_t>(index.row())];
    switch (role) {
    case trackIDRole:
        return row.trackID;
    case showNameRole:
        return row.showName;
    case isHiddenRole:
        return row.isHidden;
    case nameRole:
        return row.name;
    case tooltipRole:
        return row.tooltip;
    case colorRole:
        return row.color;
    case statLabelsRole:
        return row.statLabels;
    case statValuesRole:
        return row.statValues;
    default:
        return {};
    }
}

QHash<int, QByteArray> StatsBarList::roleNames() const {
    return {{trackIDRole, "trackID"},       {showNameRole, "showName"},
            {isHiddenRole, "isHidden"},     {nameRole, "name"},
            {tooltipRole, "tooltip"},       {colorRole, "jumperColor"},
            {statLabelsRole, "statLabels"}, {statValuesRole, "statValues"}};
}

} // namespace korvanta
