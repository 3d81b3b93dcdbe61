#include "content/SidebarListModel.h"

#include "ContentFixture.h"
#include "Instants.h"
#include "JumpGroups.h"
#include "QtPrinters.h"
#include "content/SidebarRows.h"
#include "model/KorvantaModel.h"
#include "model/QmlForms.h"
#include "model/SmallTrackFiles.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

using testing::at;
using ::testing::ElementsAre;
using testing::fixedZone;
using ::testing::IsEmpty;

std::vector<std::string> describe(const std::vector<SidebarRow> &rows) {
    std::vector<std::string> lines;
    for (const SidebarRow &row : rows) {
        switch (row.kind) {
        case SidebarRow::Kind::overview:
            lines.push_back("[" + row.title.toStdString() + "]");
            break;
        case SidebarRow::Kind::sectionHeader:
            lines.push_back("# " + row.title.toStdString());
            break;
        case SidebarRow::Kind::filteredDayButton:
            lines.push_back("(" + row.title.toStdString() + ")");
            break;
        case SidebarRow::Kind::jump:
            lines.push_back(row.group->primaryEntry.name);
            break;
        }
    }
    return lines;
}

class SidebarRowsTest : public ::testing::Test {
protected:
    const DateTexts texts{QLocale("en_US"), fixedZone()};
    const Instant now = at(2026, 6, 3, 12, 0, fixedZone());
    const std::vector<JumpGroup> groups{testing::groupOf("14h", at(2026, 6, 2, 14, 0, fixedZone())),
                                        testing::groupOf("undated", std::nullopt),
                                        testing::groupOf("10h", at(2026, 6, 2, 10, 0, fixedZone())),
                                        testing::groupOf("day before", at(2026, 6, 1, 9, 0, fixedZone()))};
};

TEST_F(SidebarRowsTest, OverviewThenDaysWithTheirJumpsAndUnknownDateLast) {
    EXPECT_THAT(describe(sidebarRows(groups, std::nullopt, {}, now, texts)),
                ElementsAre("[Overview]", "# Jun 2, 2026", "14h", "10h", "# Jun 1, 2026", "day before",
                            "# Unknown Date", "undated"));
}

TEST_F(SidebarRowsTest, ADayFilterShowsItsButtonAndOnlyThatDay) {
    EXPECT_THAT(
        describe(sidebarRows(groups, at(2026, 6, 1, 0, 0, fixedZone()), {}, now, texts)),
        ElementsAre("[Overview]", "# Filtered Day", "(Showing Jun 1, 2026)", "# Jun 1, 2026", "day before"));
    EXPECT_THAT(describe(sidebarRows(groups, at(2026, 5, 20, 0, 0, fixedZone()), {}, now, texts)),
                ElementsAre("[Overview]", "# Filtered Day", "(Showing May 20, 2026)"));
}

TEST_F(SidebarRowsTest, NoJumpsNoRowsNotEvenTheOverview) {
    EXPECT_THAT(sidebarRows({}, std::nullopt, {}, now, texts), IsEmpty());
}

TEST_F(SidebarRowsTest, AJumpRowCarriesItsDateCaptionAndDots) {
    const Jumper me{Uuid::random(), "me", "/me", {255, 255, 255, 255}};
    const Jumper buddy{Uuid::random(), "buddy", "/buddy", {255, 204, 0, 255}};
    const JumpGroup group = testing::groupOf("14h", at(2026, 6, 2, 14, 0, fixedZone()),
                                             {testing::fileOf("b", std::nullopt, buddy.id)});
    const auto rows = sidebarRows({group}, std::nullopt, {me, buddy}, now, texts);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].content, jumpGroupRowContent(group, {me, buddy}, now, texts));
    EXPECT_THAT(rows[2].content.companionDots, ElementsAre(buddy.color));
}

class SidebarListModelTest : public ::testing::Test {
protected:
    QVariant data(int row, SidebarListModel::Role role) const { return list.index(row).data(role); }
    std::vector<QString> kinds() const {
        std::vector<QString> all;
        for (int row = 0; row < list.rowCount(); ++row)
            all.push_back(data(row, SidebarListModel::KindRole).toString());
        return all;
    }

    testing::ContentFixture fixture;
    SidebarListModel list;
    QAbstractItemModelTester tester{&list, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(SidebarListModelTest, FollowsTheJumpListTheDayFilterAndTheSelection) {
    list.setModel(&fixture.model());
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_FALSE(list.showsLoadingPlaceholder());

    QSignalSpy placeholder(&list, &SidebarListModel::showsLoadingPlaceholderChanged);
    fixture.model().openFolder(fixture.folder("me"));
    EXPECT_TRUE(list.showsLoadingPlaceholder());
    fixture.executor.runAll();
    EXPECT_FALSE(list.showsLoadingPlaceholder());
    EXPECT_GE(placeholder.count(), 2);

    const std::vector<QString> published = kinds();
    EXPECT_EQ(published.front(), "overview");
    EXPECT_EQ(std::count(published.begin(), published.end(), "jump"), 3);
    EXPECT_TRUE(data(0, SidebarListModel::IsSelectedRole).toBool()); // the list arrived: the overview

    const int firstJump = 2;
    ASSERT_EQ(data(firstJump, SidebarListModel::KindRole), "jump");
    list.choose(firstJump);
    EXPECT_FALSE(data(0, SidebarListModel::IsSelectedRole).toBool());
    EXPECT_TRUE(data(firstJump, SidebarListModel::IsSelectedRole).toBool());
    EXPECT_EQ(fixture.model().selectedGroup(), fixture.model().jumpGroups().front());
    EXPECT_TRUE(fixture.model().isLoading());

    list.choose(1); // a header: nothing happens
    EXPECT_TRUE(data(firstJump, SidebarListModel::IsSelectedRole).toBool());

    fixture.model().selectDay(
        QVariant(QDateTime(QDate(2026, 6, 1), QTime(12, 0), QTimeZone::systemTimeZone())));
    EXPECT_EQ(kinds()[1], "sectionHeader");
    ASSERT_EQ(kinds()[2], "filteredDayButton");
    list.choose(2);
    EXPECT_FALSE(fixture.model().overviewSelectedDay());

    fixture.model().closeFolder();
    EXPECT_EQ(list.rowCount(), 0);
}

// A rebuild inserts and removes only the rows that came and went, and renews the rest; the selection's row
// is reported as moved only when the selection goes to another row.
TEST_F(SidebarListModelTest, ARebuildChangesTheRowsInPlace) {
    list.setModel(&fixture.model());
    fixture.openJumps();
    const int firstJump = 2;
    QSignalSpy moved(&list, &SidebarListModel::selectionMoved);
    list.choose(firstJump);
    EXPECT_EQ(moved.takeFirst(), QVariantList{firstJump});
    fixture.executor.runAll();

    QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    // A jump on a later day: its header and row come first, above the others.
    testing::writeFile(
        fixture.folder("me") + "/day3.csv",
        testing::smallTrackText(QDateTime(QDate(2026, 6, 3), QTime(8, 0), QTimeZone::utc()), 40, 10));
    fixture.model().reloadJumpGroups();
    fixture.executor.runAll();

    EXPECT_EQ(resets.count(), 0);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1], 1);
    EXPECT_EQ(inserted[0][2], 2);
    EXPECT_EQ(removed.count(), 0);
    const auto renewsEveryRow = [&](const QList<QVariant> &signal) {
        return signal[0].toModelIndex().row() == 0 && signal[1].toModelIndex().row() == list.rowCount() - 1;
    };
    EXPECT_TRUE(std::any_of(changed.begin(), changed.end(), renewsEveryRow)) << "the relative times renewed";
    EXPECT_TRUE(data(firstJump + 2, SidebarListModel::IsSelectedRole).toBool());
    EXPECT_EQ(moved.count(), 0) << "the same jump, two rows further down";

    fixture.model().selectNextGroup();
    EXPECT_EQ(moved.takeFirst(), QVariantList{firstJump + 3});
}

} // namespace
} // namespace korvanta
