#include "QtPrinters.h"
#include "app/UnitsSetting.h"
#include "app/UpdateChecker.h"
#include "content/ContentFixture.h"
#include "content/FakeFolderPicker.h"
#include "model/KorvantaModel.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

// The application's main window on a model with fakes, offscreen.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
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

} // namespace
} // namespace korvanta
