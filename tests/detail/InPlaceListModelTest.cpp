#include "model/InPlaceListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

class NumberList : public InPlaceListModel<int> {
public:
    QVariant data(const QModelIndex &index, int role) const override {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole) return {};
        return rows()[static_cast<std::size_t>(index.row())];
    }
};

// A new list changes the rows both share in place, from the first to the last that differ, and inserts
// or removes only past the shorter end: a Repeater keeps its delegates.
TEST(InPlaceListModel, ChangesSharedRowsInPlaceAndOnlyInsertsOrRemovesAtTheEnd) {
    NumberList list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&list, &QAbstractItemModel::modelReset);

    list.setRows({1, 2, 3, 4});
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[0][2].toInt(), 3);

    list.setRows({1, 5, 3, 6});
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 3);

    list.setRows({1, 5, 3, 6});
    EXPECT_EQ(changed.size(), 1) << "the same rows change nothing";

    list.setRows({1, 7});
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 2);
    EXPECT_EQ(removed[0][2].toInt(), 3);
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed[1][0].toModelIndex().row(), 1);

    list.setRows({1, 7, 8});
    ASSERT_EQ(inserted.size(), 2);
    EXPECT_EQ(inserted[1][1].toInt(), 2);
    EXPECT_EQ(list.rows(), (std::vector<int>{1, 7, 8}));
    EXPECT_EQ(reset.size(), 0);
}

} // namespace
} // namespace korvanta
