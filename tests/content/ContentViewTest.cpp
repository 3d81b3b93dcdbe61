#include "ContentFixture.h"
#include "Eventually.h"
#include "FakeFolderPicker.h"
#include "QuickView.h"
#include "content/CommandBus.h"
#include "model/KorvantaModel.h"
#include "model/SettingKeys.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

constexpr char contentQml[] = R"(
    import QtQuick
    import Korvanta.Content
    ContentView {
        width: 1000
        height: 600
    })";

// The window content on a model with fakes, shown in an offscreen window.
class ContentViewTest : public ::testing::Test {
protected:
    void show() {
        view = std::make_unique<testing::QuickView>(
            contentQml, QVariantMap{{"korvantaModel", QVariant::fromValue(&model())},
                                    {"commandBus", QVariant::fromValue(&bus)},
                                    {"folderPicker", QVariant::fromValue<QObject *>(&picker)}});
    }
    KorvantaModel &model() { return fixture.model(); }
    QQuickItem *item(const char *name) const { return view->root().findChild<QQuickItem *>(name); }
    bool isFoldersMenuOpen() const {
        return view->root().findChild<QObject *>("foldersMenu")->property("opened").toBool();
    }
    QPoint centreOf(const QQuickItem &item) const {
        return item.mapToScene(QPointF(item.width() / 2, item.height() / 2)).toPoint();
    }
    void click(const QQuickItem &item) {
        QTest::mouseClick(&view->window(), Qt::LeftButton, {}, centreOf(item));
    }
    // A jump that failed to load: the tracks are gone and the message is up.
    void failALoad() {
        fixture.model().openFolder(fixture.brokenFolder());
        fixture.executor.runAll();
        fixture.model().loadGroup(model().jumpGroups().front());
        fixture.executor.runAll();
        ASSERT_TRUE(model().errorMessage());
    }
    bool isAlertOpen() const {
        QObject *controller = view->root().property("controller").value<QObject *>();
        return controller->property("isAlertShown").toBool() && item("alertOkButton") &&
               item("alertOkButton")->isVisible();
    }

    testing::ContentFixture fixture;
    CommandBus bus;
    testing::FakeFolderPicker picker;
    std::unique_ptr<testing::QuickView> view;
};

TEST_F(ContentViewTest, TheSavedFoldersComeBackOnceTheContentIsOnScreen) {
    fixture.settings.setValue(settingKeys::directoryBookmark,
                              SettingValue::fromBytes(*fixture.access.makeBookmark(fixture.folder("me"))));
    show();
    EXPECT_EVENTUALLY((model().jumpers().size()) == (1u));
    EXPECT_TRUE(model().isLoading()) << "the jump list is being built";
    fixture.executor.runAll();
    EXPECT_EQ(model().jumpGroups().size(), 3u);
}

TEST_F(ContentViewTest, KeysReachTheModelAfterTheFoldersButtonWasClicked) {
    fixture.openJumps();
    show();
    QQuickItem *button = item("foldersButton");
    ASSERT_TRUE(button);
    click(*button);
    QTest::keyClick(&view->window(), Qt::Key_Escape); // closes the menu
    EXPECT_EVENTUALLY(!isFoldersMenuOpen());

    QTest::keyClick(&view->window(), Qt::Key_Down); // from the overview to the first jump
    EXPECT_EQ(model().selectedGroup(), model().jumpGroups().front());
    fixture.executor.runAll();
    QTest::keyClick(&view->window(), Qt::Key_Down);
    EXPECT_EQ(model().selectedGroup(), model().jumpGroups()[1]);
    fixture.executor.runAll();
    const auto zoom = model().activeZoomMode();
    QTest::keyClick(&view->window(), Qt::Key_Space);
    EXPECT_NE(model().activeZoomMode(), zoom);
    QTest::keyClick(&view->window(), Qt::Key_Up);
    EXPECT_EQ(model().selectedGroup(), model().jumpGroups().front());
}

TEST_F(ContentViewTest, ARemoveItemClosesTheFoldersMenu) {
    fixture.openJumps(true);
    show();
    click(*item("foldersButton"));
    EXPECT_EVENTUALLY(isFoldersMenuOpen());
    QQuickItem *remove = nullptr;
    for (QQuickItem *candidate : view->root().findChildren<QQuickItem *>())
        if (candidate->property("text").toString() == "Remove buddy" && candidate->window())
            remove = candidate;
    ASSERT_TRUE(remove);
    click(*remove);
    EXPECT_EVENTUALLY(model().jumpers().size() == 1u);
    EXPECT_FALSE(isFoldersMenuOpen());
}

TEST_F(ContentViewTest, PickingAJumpInTheSidebarLoadsIt) {
    fixture.openJumps();
    show();
    QQuickItem *list = item("sidebarList");
    ASSERT_TRUE(list);
    // The third row is the first jump, under the "Overview" entry and its day's header.
    const QPoint firstJump =
        list->mapToScene(QPointF(list->width() / 2, 0)).toPoint() + QPoint(0, 30 + 28 + 22);
    QTest::mouseClick(&view->window(), Qt::LeftButton, {}, firstJump);
    ASSERT_EQ(model().selectedGroup(), model().jumpGroups().front());
    EXPECT_TRUE(model().isLoading());
    fixture.executor.runAll();
    ASSERT_EQ(model().tracks().size(), 1u);
    EXPECT_EQ(model().tracks().front().file().fileName, "day2-1400");
}

TEST_F(ContentViewTest, TheAlertOpensOnAFailedLoadAndOkEscapeOrReturnClearsTheMessage) {
    show();
    const std::pair<const char *, std::function<void()>> answers[] = {
        {"a click on OK", [this] { click(*item("alertOkButton")); }},
        {"Escape", [this] { QTest::keyClick(&view->window(), Qt::Key_Escape); }},
        {"Return, for the default button OK", [this] { QTest::keyClick(&view->window(), Qt::Key_Return); }},
        {"Enter", [this] { QTest::keyClick(&view->window(), Qt::Key_Enter, Qt::KeypadModifier); }}};
    for (const auto &[name, answer] : answers) {
        failALoad();
        EXPECT_EVENTUALLY(isAlertOpen()) << name;
        answer();
        EXPECT_FALSE(model().errorMessage()) << name;
        EXPECT_EVENTUALLY(!isAlertOpen()) << name;
    }
}

TEST_F(ContentViewTest, PanelsOpenOnePerRequestAndACancelChangesNothing) {
    show();
    picker.whileOpen = [this] { bus.post(CommandBus::Command::OpenFolder); }; // a second request meanwhile
    bus.post(CommandBus::Command::OpenFolder);
    ASSERT_EQ(picker.requests.size(), 1u);
    EXPECT_EQ(picker.requests[0], FolderPanel::openFolder);
    EXPECT_TRUE(model().jumpers().empty());
    EXPECT_EQ(model().jumpGroupsRevision(), 0);
    EXPECT_EQ(fixture.settings.writes().size(), 0);

    picker.whileOpen = nullptr;
    picker.answer = fixture.folder("me");
    bus.post(CommandBus::Command::OpenFolder);
    fixture.executor.runAll();
    ASSERT_EQ(model().jumpers().size(), 1u);
    picker.answer = fixture.folder("buddy");
    bus.post(CommandBus::Command::AddCompanionFolder);
    EXPECT_EQ(picker.requests.back(), FolderPanel::addCompanion);
    EXPECT_EQ(model().jumpers().size(), 2u);
}

TEST_F(ContentViewTest, TheZoomCommandsReachTheLoadedJump) {
    fixture.openJumps();
    show();
    model().loadGroup(model().jumpGroups().front());
    fixture.executor.runAll();
    bus.post(CommandBus::Command::ZoomToFreefall);
    EXPECT_EQ(model().activeZoomMode(), ZoomMode::freefall);
    ASSERT_TRUE(model().zoomRange());
    EXPECT_GT(model().zoomRange()->lo, model().fullTimeRange().lo);
    bus.post(CommandBus::Command::ZoomToCanopy); // the tiny track has no canopy flight
    EXPECT_EQ(model().activeZoomMode(), ZoomMode::canopy);
    bus.post(CommandBus::Command::ZoomToAll);
    EXPECT_FALSE(model().activeZoomMode());
    EXPECT_FALSE(model().zoomRange());
}

TEST_F(ContentViewTest, TheLoadedJumpShowsItsMapAndItsToolbar) {
    fixture.openJumps();
    show();
    model().selectNextGroup(); // from the overview to the first jump
    fixture.executor.runAll();
    ASSERT_EQ(model().tracks().size(), 1u);
    QTest::qWait(50);
    QQuickItem *map = item("flightPathMap");
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->isVisible());
    EXPECT_GE(map->width(), 290);
    QQuickItem *series = item("dataSeriesButton");
    ASSERT_TRUE(series);
    EXPECT_TRUE(series->isVisible());
    EXPECT_LT(series->mapToScene(QPointF(0, 0)).y(), map->mapToScene(QPointF(0, 0)).y());
}

TEST_F(ContentViewTest, AUnitChangeRecomputesTheJumpWhoeverMadeIt) {
    fixture.openJumps();
    show();
    model().loadGroup(model().jumpGroups().front());
    fixture.executor.runAll();
    QSignalSpy recomputed(&model(), &KorvantaModel::chartDataChanged);
    model().setUseMetric(!model().useMetric()); // the model alone would not recompute on this assignment
    EXPECT_GE(recomputed.count(), 1);
}

TEST_F(ContentViewTest, TheWelcomeButtonOpensTheOpenFolderPanel) {
    show();
    QQuickItem *welcome = nullptr;
    for (QQuickItem *candidate : view->root().findChildren<QQuickItem *>())
        if (candidate->property("text").toString() == "Open Jumps Folder..." && candidate->isVisible())
            welcome = candidate;
    ASSERT_TRUE(welcome);
    click(*welcome);
    ASSERT_EQ(picker.requests.size(), 1u);
    EXPECT_EQ(picker.requests[0], FolderPanel::openFolder);
}

// A sentence across a wide window is hard to read: the welcome view and the views that stand in for
// missing content break their lines at 360.
TEST_F(ContentViewTest, TheTextsOfTheWelcomeAndEmptyViewsRunAtMost360Wide) {
    show();
    const QString welcome = "Open a folder containing FlySight GPS data files to get started.";
    const testing::QuickView empty(R"(
        import QtQuick
        import Korvanta.Content
        ContentUnavailableView {
            width: 1000
            height: 600
            title: "A title long enough to need more than three hundred and sixty points of width"
            description: "A description long enough to need more than three hundred and sixty points of width"
        })");
    std::vector<QQuickItem *> texts;
    for (QQuickItem *candidate : view->root().findChildren<QQuickItem *>())
        if (candidate->property("text").toString() == welcome && candidate->isVisible())
            texts.push_back(candidate);
    ASSERT_EQ(texts.size(), 1u) << "the welcome view is shown";
    for (QQuickItem *candidate : empty.root().findChildren<QQuickItem *>())
        if (candidate->property("text").toString().startsWith("A ")) texts.push_back(candidate);
    ASSERT_EQ(texts.size(), 3u);
    for (QQuickItem *text : texts) {
        EXPECT_LE(text->width(), 360) << text->property("text").toString().toStdString();
        EXPECT_GT(text->property("lineCount").toInt(), 1) << text->property("text").toString().toStdString();
    }
}

} // namespace
} // namespace korvanta
