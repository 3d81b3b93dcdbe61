#include "LoopbackHttpServer.h"
#include "QtPrinters.h"
#include "app/UnitsSetting.h"
#include "app/UpdateChecker.h"
#include "content/ContentFixture.h"
#include "content/Eventually.h"
#include "content/FakeFolderPicker.h"
#include "model/KorvantaModel.h"

#include <QGuiApplication>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

// The visible items under `item`, the open popups' contents among them.
void collectVisibleItems(QQuickItem *item, std::vector<QQuickItem *> &items) {
    if (!item->isVisible()) return;
    items.push_back(item);
    for (QQuickItem *child : item->childItems()) collectVisibleItems(child, items);
}

// The application's main window on a model with fakes, offscreen.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Hovering as on a desktop, where the pointer's place changes what a click on a menu title does.
        QGuiApplication::styleHints()->setUseHoverEffects(true);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Korvanta/Main.qml")));
        window.reset(qobject_cast<QQuickWindow *>(component.createWithInitialProperties(
            {{"korvantaModel", QVariant::fromValue(&model())},
             {"updateChecker", QVariant::fromValue(&updateChecker)},
             {"unitsSetting", QVariant::fromValue(&units)},
             {"folderPicker", QVariant::fromValue<QObject *>(&picker)}})));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    KorvantaModel &model() { return fixture.model(); }
    void press(QKeyCombination keys) { QTest::keyClick(window.get(), keys.key(), keys.keyboardModifiers()); }
    // As a user's pointer: it moves onto the item, which then is hovered, and stays there. A user sees
    // the item drawn first: a menu lays out the items added to it in the frame after it opened.
    void click(const QQuickItem &item) {
        QSignalSpy frames(window.get(), &QQuickWindow::frameSwapped);
        window->update();
        frames.wait(1000);
        const QPoint centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2)).toPoint();
        QTest::mouseMove(window.get(), centre);
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre);
    }
    // The item on screen of that class whose text is `text`: a menu bar's title or an open menu's item.
    QQuickItem *visibleItem(const char *className, const QString &text) const {
        for (QQuickItem *candidate : window->findChildren<QQuickItem *>())
            if (candidate->inherits(className) && candidate->property("text").toString() == text &&
                candidate->window() == window.get() && candidate->isVisible())
                return candidate;
        return nullptr;
    }
    QQuickItem *menuTitle(const QString &title) const { return visibleItem("QQuickMenuBarItem", title); }
    QQuickItem *menuItem(const QString &text) const { return visibleItem("QQuickMenuItem", text); }
    bool isMenuOpen(const QString &title) const {
        const QQuickItem *item = menuTitle(title);
        const QObject *menu = item ? item->property("menu").value<QObject *>() : nullptr;
        return menu && menu->property("opened").toBool();
    }
    QObject *dialogTitled(const QString &title) const {
        for (QObject *candidate : window->findChildren<QObject *>())
            if (candidate->inherits("QQuickDialog") && candidate->property("title") == title)
                return candidate;
        return nullptr;
    }
    std::size_t requestsOf(FolderPanel panel) const {
        return std::count(picker.requests.begin(), picker.requests.end(), panel);
    }

    testing::ContentFixture fixture;
    UpdateChecker updateChecker{DottedVersion::parse("1.0.0").value()};
    UnitsSetting units{fixture.settings};
    testing::FakeFolderPicker picker;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

TEST_F(MainWindowTest, CtrlOAsksForOnePanelAndNoneWhileADialogIsOpen) {
    picker.whileOpen = [this] { press(Qt::CTRL | Qt::Key_O); };
    press(Qt::CTRL | Qt::Key_O);
    EXPECT_EQ(picker.requests.size(), 1u);
    EXPECT_EQ(requestsOf(FolderPanel::openFolder), 1u);
    EXPECT_TRUE(model().jumpers().empty()) << "the panel was cancelled";

    // The load-error alert is a dialog as well.
    picker.whileOpen = nullptr;
    model().openFolder(fixture.brokenFolder());
    fixture.executor.runAll();
    model().loadGroup(model().jumpGroups().front());
    fixture.executor.runAll();
    ASSERT_TRUE(model().errorMessage());
    QTest::qWait(50);
    press(Qt::CTRL | Qt::Key_O);
    EXPECT_EQ(picker.requests.size(), 1u);
}

TEST_F(MainWindowTest, CtrlShiftAAsksForOneCompanionPanelOnceAFolderIsOpen) {
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_A);
    EXPECT_TRUE(picker.requests.empty()) << "disabled without a folder";

    fixture.openJumps();
    picker.answer = fixture.folder("buddy");
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_A);
    EXPECT_EQ(picker.requests.size(), 1u);
    EXPECT_EQ(requestsOf(FolderPanel::addCompanion), 1u);
    EXPECT_EQ(model().jumpers().size(), 2u);
}

TEST_F(MainWindowTest, TheTitleNamesThePage) {
    EXPECT_EQ(window->title(), "Korvanta");
    fixture.openJumps();
    EXPECT_EQ(window->title(), u"Overview \u2014 Korvanta");
    press(Qt::Key_Down);
    fixture.executor.runAll();
    EXPECT_EQ(window->title(), u"day2-1400 \u2014 Korvanta");
}

TEST_F(MainWindowTest, TheSettingsWindowIsOneWindow) {
    press(Qt::CTRL | Qt::Key_Comma);
    press(Qt::CTRL | Qt::Key_Comma);
    int shown = 0;
    for (QWindow *other : QGuiApplication::topLevelWindows())
        if (other != window.get() && other->isVisible() && other->title() == "Settings") ++shown;
    EXPECT_EQ(shown, 1);
}

TEST_F(MainWindowTest, EscapeClosesTheAboutDialogTheSettingsWindowAndTheUpdateAnswer) {
    click(*menuTitle("Help"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return menuItem("About Korvanta"); }));
    click(*menuItem("About Korvanta"));
    QObject *about = dialogTitled("About Korvanta");
    ASSERT_TRUE(about);
    EXPECT_EVENTUALLY(about->property("opened").toBool());
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EVENTUALLY(!about->property("visible").toBool());

    press(Qt::CTRL | Qt::Key_Comma);
    QWindow *settings = nullptr;
    for (QWindow *other : QGuiApplication::topLevelWindows())
        if (other->isVisible() && other->title() == "Settings") settings = other;
    ASSERT_TRUE(settings);
    ASSERT_TRUE(QTest::qWaitForWindowActive(settings));
    QTest::keyClick(settings, Qt::Key_Escape);
    EXPECT_EVENTUALLY(!settings->isVisible());

    // The update check's answer arrives while the user is back in the main window.
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    testing::LoopbackHttpServer server;
    server.respond("/feed.json", 200, R"({"version": "1.0.0"})");
    updateChecker.setFeedAddress(server.url("/feed.json"));
    updateChecker.checkForUpdates();
    QObject *answer = nullptr;
    EXPECT_EVENTUALLY((answer = dialogTitled(updateChecker.result().title)) &&
                      answer->property("opened").toBool());
    ASSERT_TRUE(answer);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EVENTUALLY(!answer->property("visible").toBool());
}

TEST_F(MainWindowTest, ARemoveItemClosesTheCompanionsMenu) {
    fixture.openJumps(true);
    click(*menuTitle("Companions"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return menuItem("Remove buddy"); }));
    click(*menuItem("Remove buddy"));
    EXPECT_EVENTUALLY(model().jumpers().size() == 1u);
    EXPECT_FALSE(isMenuOpen("Companions"));
}

TEST_F(MainWindowTest, AMenuOpensOnTheFirstClickAfterEscapeAndItsTitleClosesIt) {
    fixture.openJumps();
    for (const char *title : {"File", "Companions", "Jump", "Help"}) {
        click(*menuTitle(title));
        EXPECT_EVENTUALLY(isMenuOpen(title)) << title;
        QTest::keyClick(window.get(), Qt::Key_Escape); // the pointer still on the title
        EXPECT_EVENTUALLY(!isMenuOpen(title)) << title;
        click(*menuTitle(title));
        EXPECT_EVENTUALLY(isMenuOpen(title)) << title;
        click(*menuTitle(title));
        EXPECT_EVENTUALLY(!isMenuOpen(title)) << title;
    }
    press(Qt::Key_Down); // the window's keys again, not the menu bar's
    EXPECT_EQ(model().selectedGroup(), model().jumpGroups().front());
}

// Our icons are drawn in black: each must be tinted, in a text colour that is light on a dark window and
// dark on a light one, or in the accent colour.
TEST_F(MainWindowTest, EveryIconFollowsThePaletteInBothThemes) {
    const QPalette original = QGuiApplication::palette();
    fixture.openJumps(true);
    press(Qt::Key_Down); // the first jump: its page has the toolbar
    fixture.executor.runAll();
    for (const bool dark : {true, false}) {
        QGuiApplication::setPalette(dark ? QPalette(QColor(60, 60, 60), QColor(45, 45, 45))
                                         : QPalette(QColor(230, 230, 230), QColor(245, 245, 245)));
        click(*visibleItem("QQuickToolButton", "Folders"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return menuItem("Remove buddy"); }));
        std::vector<QQuickItem *> items;
        collectVisibleItems(window->contentItem(), items);
        int icons = 0;
        for (const QQuickItem *icon : items) {
            if (!icon->inherits("QQuickIconImage")) continue;
            ++icons;
            const QColor color = icon->property("color").value<QColor>();
            const std::string source = icon->property("source").toString().toStdString();
            EXPECT_GT(color.alpha(), 0) << "not tinted: " << source;
            if (color != QGuiApplication::palette().color(QPalette::Highlight)) {
                EXPECT_EQ(color.lightnessF() > 0.5, dark) << source;
            }
        }
        // "Folders" and its four items, "Data Series", the sidebar's "Overview" row.
        EXPECT_EQ(icons, 7) << (dark ? "dark" : "light");
        QTest::keyClick(window.get(), Qt::Key_Escape);
    }
    QGuiApplication::setPalette(original);
}

} // namespace
} // namespace korvanta
