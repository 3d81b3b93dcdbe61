#pragma once

#include <QAbstractListModel>
#include <algorithm>
#include <iterator>
#include <vector>

namespace korvanta {

// A list of plain rows for a Repeater that must not rebuild its delegates as the pointer moves: a new list
// changes the rows both share in place (dataChanged), and only rows past the old or the new end are
// inserted or removed. Subclasses name the roles and read them from `rows()`.
template <typename Row>
class InPlaceListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }

    const std::vector<Row> &rows() const { return rows_; }

    void setRows(std::vector<Row> rows) {
        const int shared = static_cast<int>(std::min(rows.size(), rows_.size()));
        if (rows.size() < rows_.size()) {
            beginRemoveRows({}, shared, static_cast<int>(rows_.size()) - 1);
            rows_.erase(rows_.begin() + shared, rows_.end());
            endRemoveRows();
        }
        int firstChanged = -1;
        int lastChanged = -1;
        for (int i = 0; i < shared; ++i) {
            const auto at = static_cast<std::size_t>(i);
            if (rows_[at] == rows[at]) continue;
            if (firstChanged < 0) firstChanged = i;
            lastChanged = i;
            rows_[at] = std::move(rows[at]);
        }
        if (firstChanged >= 0) emit dataChanged(index(firstChanged), index(lastChanged));
        if (rows.size() > rows_.size()) {
            beginInsertRows({}, shared, static_cast<int>(rows.size()) - 1);
            rows_.insert(rows_.end(), std::make_move_iterator(rows.begin() + shared),
                         std::make_move_iterator(rows.end()));
            endInsertRows();
        }
    }

private:
    std::vector<Row> rows_;
};

} // namespace korvanta
