#include "WholeApp.h"
#include "content/Eventually.h"
#include "model/SmallTrackFiles.h"

#include <QAbstractItemModel>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

using testing::WholeApp;

// A folder of short jumps, one a day, the newest on 1 June 2024: enough for the sidebar to scroll.
class ManyJumpsFolder {
public:
    explicit ManyJumpsFolder(int count) {
        for (int day = 0; day < count; ++day) addJump(-day);
    }
    QString path() const { return root_.path(); }
    // A jump `day` days after 1 June 2024.
    void addJump(int day) {
        const QDateTime start(QDate(2024, 6, 1).addDays(day), QTime(10, 0), QTimeZone::utc());
        testing::writeFile(root_.filePath(QStringLiteral("jump-%1.csv").arg(day + 1000)),
                           testing::smallTrackText(start, 30, 5));
    }

private:
    QTemporaryDir root_;
};

QQuickItem &sidebarList(WholeApp &app) {
    return app.item(QStringLiteral("sidebarList"));
}

// The list's row at the top of its view, and how far down from the view's top it starts.
struct TopRow {
    QString title;
    double offset = 0;
};

TopRow topRow(WholeApp &app) {
    QQuickItem &list = sidebarList(app);
    int index = -1;
    QMetaObject::invokeMethod(&list, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, list.width() / 2),
                              Q_ARG(qreal, list.property("contentY").toReal() + 1));
    QQuickItem *item = nullptr;
    QMetaObject::invokeMethod(&list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
    if (!item) {
        ADD_FAILURE() << "no row at the top of the list";
        return {};
    }
    return {item->property("title").toString(), item->mapToItem(&list, QPointF()).y()};
}

// The selected row lies wholly within the list's view.
bool showsSelectedRow(WholeApp &app) {
    QQuickItem &list = sidebarList(app);
    for (QQuickItem *row : app.shownItems("SidebarRowView")) {
        if (!row->property("isSelected").toBool()) continue;
        const double top = row->mapToItem(&list, QPointF()).y();
        return top >= -0.5 && top + row->height() <= list.height() + 0.5;
    }
    return false;
}

// The arrow keys walk far past the rows the list shows, down and back up; the selected row stays in view.
TEST(SidebarJourney, TheSelectedRowStaysInViewAsTheKeysStepPastTheShownRows) {
    const ManyJumpsFolder folder(40);
    WholeApp app;
    app.openFolder(folder.path());
    for (int step = 1; step <= 25; ++step) {
        app.press(Qt::Key_Down);
        app.waitForFrames();
        EXPECT_TRUE(showsSelectedRow(app)) << "after Down number " << step;
    }
    EXPECT_EQ(app.model().selectedGroup(), app.model().jumpGroups().at(24));
    for (int step = 1; step <= 25; ++step) {
        app.press(Qt::Key_Up);
        app.waitForFrames();
        EXPECT_TRUE(showsSelectedRow(app)) << "after Up number " << step;
    }
    EXPECT_TRUE(app.model().sidebarSelection()->isOverview());
    EXPECT_EVENTUALLY(!app.model().isLoading());
}

// A refresh that finds a newer jump inserts its rows above the view: the rows the user looks at stay where
// they are, the loaded jump's among them.
TEST(SidebarJourney, ARefreshKeepsTheListsPlaceAndTheLoadedJumpInView) {
    ManyJumpsFolder folder(60);
    WholeApp app;
    app.openFolder(folder.path());
    for (int step = 0; step < 20; ++step) app.press(Qt::Key_Down);
    EXPECT_EVENTUALLY(!app.model().isLoading() && !app.model().tracks().empty());
    app.waitForFrames();
    ASSERT_GT(sidebarList(app).property("contentY").toReal(), 500) << "the list has scrolled";
    const TopRow before = topRow(app);
    ASSERT_TRUE(showsSelectedRow(app));

    folder.addJump(1);
    app.press(Qt::CTRL | Qt::Key_R);
    EXPECT_EVENTUALLY(!app.model().isLoading() && app.model().jumpGroups().size() == 61u);
    app.waitForFrames();
    const TopRow after = topRow(app);
    EXPECT_EQ(after.title, before.title);
    EXPECT_NEAR(after.offset, before.offset, 1);
    EXPECT_TRUE(showsSelectedRow(app));
}

} // namespace
} // namespace korvanta
