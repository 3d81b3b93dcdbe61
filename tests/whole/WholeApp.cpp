/*
 * Drives the real Main.qml with simulated keys and clicks, and reads what it shows by walking the
 * item trees of the app's windows. The constructor puts the settings file in place, builds the
 * store and the model on it, hands them to QML and waits for an active window, which the other
 * methods rely on. Steps that load a jump wait for the model and the page, then for drawn frames,
 * so a test can look at the items straight away. A wait that runs out is recorded as a test
 * failure, while a missing window or named item throws.
 */
#include "WholeApp.h"

#include "app/DottedVersion.h"
#include "content/Eventually.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <functional>
#include <stdexcept>

namespace korvanta::testing {
namespace {

// The item and everything under it in the item tree, parents first.
void visitItems(QQuickItem *item, const std::function<void(QQuickItem *)> &visit) {
    visit(item);
    // These are the visual children, which can differ from the QObject children.
    for (QQuickItem *child : item->childItems()) visitItems(child, visit);
}

// Hidden windows are included; callers that want only what is shown must check for themselves.
std::vector<QQuickWindow *> appWindows() {
    std::vector<QQuickWindow *> windows;
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (auto *quick = qobject_cast<QQuickWindow *>(window)) windows.push_back(quick);
    return windows;
}

// A QML file's type is a class named "ChartRowView_QMLTYPE_12"; a C++ type keeps its class name.
bool isOfType(const QObject &object, QLatin1StringView typeName) {
    // Base classes count too, so "QQuickItem" matches every item and "QQuickText" also the types
    // derived from it.
    for (const QMetaObject *meta = object.metaObject(); meta; meta = meta->superClass()) {
        const QLatin1StringView className(meta->className());
        if (className == typeName) return true;
        // Of "korvanta::ChartHoverItem" the part left is "korvanta::", which matches; a class that
        // merely ends in the same letters leaves no "::" and is refused.
        if (className.endsWith(typeName) &&
            className.chopped(typeName.size()).endsWith(QLatin1StringView("::")))
            return true;
        if (className.startsWith(typeName) &&
            className.sliced(typeName.size()).startsWith(QLatin1StringView("_QMLTYPE_")))
            return true;
    }
    return false;
}

QPoint centreOf(const QQuickItem &item) {
    return item.mapToScene(QPointF(item.width() / 2, item.height() / 2)).toPoint();
}

} // namespace

WholeApp::WholeApp(const std::optional<QByteArray> &settingsText)
    : updateChecker_(DottedVersion::parse("1.0.0").value()) {
    // Without a text no file is made. The block's end closes the file, so its bytes are on disk
    // before the store below is built.
    if (settingsText) {
        QFile file(settingsPath());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*settingsText);
    }
    settings_ = std::make_unique<JsonSettingsStore>(settingsFolder_.path());
    // A locale of imperial units, so that the choice of metric units is seen wherever it matters.
    model_ = std::make_unique<KorvantaModel>(*settings_, folderAccess_, executor_,
                                             QLocale(QLocale::English, QLocale::UnitedStates));
    unitsSetting_ =
        std::make_unique<UnitsSetting>(*settings_, QLocale(QLocale::English, QLocale::UnitedStates));

    // Initial properties are given to the root object as it is created, so they must be set before
    // load().
    engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine_.setInitialProperties({{QStringLiteral("korvantaModel"), QVariant::fromValue(model_.get())},
                                  {QStringLiteral("updateChecker"), QVariant::fromValue(&updateChecker_)},
                                  {QStringLiteral("unitsSetting"), QVariant::fromValue(unitsSetting_.get())},
                                  {QStringLiteral("folderPicker"), QVariant::fromValue<QObject *>(&picker)}});
    engine_.load(QUrl(QStringLiteral("qrc:/qt/qml/Korvanta/Main.qml")));
    if (!engine_.rootObjects().isEmpty())
        window_ = qobject_cast<QQuickWindow *>(engine_.rootObjects().front());
    // Later steps use window_ without a null check, and ASSERT_ macros can't be used in a
    // constructor, hence the exception.
    if (!window_) {
        throw std::runtime_error("Main.qml made no window");
    }
    window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_));
    window_->requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_));
}

void WholeApp::press(QKeyCombination keys) {
    // Another window, such as the settings window, may have become active since the last key.
    if (!window_->isActive()) {
        window_->requestActivate();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window_));
    }
    QTest::keyClick(window_, keys.key(), keys.keyboardModifiers());
}

void WholeApp::click(QQuickItem &item) {
    QQuickWindow *window = item.window();
    ASSERT_TRUE(window) << "the item is in no window";
    // A user sees the item drawn first: a menu lays out the items added to it in the frame after it opened.
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    // An idle window draws nothing by itself, so a frame is asked for; if none comes within a
    // second the click goes ahead anyway.
    window->update();
    frames.wait(1000);
    QTest::mouseMove(window, centreOf(item));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(item));
}

void WholeApp::hover(QQuickItem &item) {
    QQuickWindow *window = item.window();
    ASSERT_TRUE(window) << "the item is in no window";
    QTest::mouseMove(window, centreOf(item));
}

void WholeApp::hoverFirstChart() {
    const std::vector<QQuickItem *> charts = shownItems("ChartHoverItem");
    ASSERT_FALSE(charts.empty()) << "no chart row shown";
    hover(*charts.front());
    // The model's value shows that the chart has taken the pointer's move, not merely that the
    // move was sent.
    EXPECT_EVENTUALLY(model_->hoveredSeconds().has_value());
    waitForFrames();
}

// Takes the first match in tree order, hidden items and hidden windows included, unlike
// shownItems().
QQuickItem &WholeApp::item(const QString &objectName) {
    QQuickItem *found = nullptr;
    for (QQuickWindow *window : appWindows()) {
        visitItems(window->contentItem(), [&](QQuickItem *item) {
            if (!found && item->objectName() == objectName) found = item;
        });
    }
    if (!found) {
        throw std::runtime_error("no item named " + objectName.toStdString());
    }
    return *found;
}

std::vector<QQuickItem *> WholeApp::shownItems(const char *typeName) {
    std::vector<QQuickItem *> items;
    for (QQuickWindow *window : appWindows()) {
        // Items in a hidden window can still report themselves visible, so the window is checked
        // first.
        if (!window->isVisible()) continue;
        visitItems(window->contentItem(), [&](QQuickItem *item) {
            // isVisible() is false as well when a parent is hidden, but an item that is
            // transparent or scrolled out of view still counts.
            if (item->isVisible() && isOfType(*item, QLatin1StringView(typeName))) items.push_back(item);
        });
    }
    return items;
}

QStringList WholeApp::shownTexts() {
    QStringList texts;
    // Only the main window is read, so the settings window's labels don't mix with the jump's
    // figures.
    visitItems(window_->contentItem(), [&](QQuickItem *item) {
        if (item->isVisible() && isOfType(*item, QLatin1StringView("QQuickText")))
            texts.append(item->property("text").toString());
    });
    return texts;
}

void WholeApp::openFolder(const QString &folder) {
    // The answer must be in place before the shortcut makes the app ask for a folder.
    picker.answer = folder;
    press(Qt::CTRL | Qt::Key_O);
    EXPECT_EVENTUALLY(!model_->isLoading() && !model_->jumpGroups().empty());
}

void WholeApp::addCompanionFolder(const QString &folder) {
    // Counted before the key press: with one jumper open, the wait ends when there are two.
    const std::size_t jumpers = model_->jumpers().size();
    picker.answer = folder;
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_A);
    EXPECT_EVENTUALLY(!model_->isLoading() && model_->jumpers().size() == jumpers + 1);
}

void WholeApp::openJumpFolders() {
    openFolder(folders_.me());
    addCompanionFolder(folders_.buddy());
}

void WholeApp::showNextJump() {
    press(Qt::Key_Down);
    waitForJumpPage();
}

void WholeApp::showPreviousJump() {
    press(Qt::Key_Up);
    waitForJumpPage();
}

void WholeApp::waitForJumpPage() {
    // One statistics bar per track: two tracks need two bars. The check for empty tracks keeps
    // zero bars for zero tracks from passing as a loaded page.
    EXPECT_EVENTUALLY(!model_->isLoading() && !model_->tracks().empty() &&
                      shownItems("JumpStatsBar").size() == model_->tracks().size());
    waitForFrames();
}

void WholeApp::chooseInDataSeriesMenu(const QString &label) {
    click(item(QStringLiteral("dataSeriesButton")));
    const auto shownItem = [&]() -> QQuickItem * {
        for (QQuickItem *menuItem : shownItems("QQuickMenuItem"))
            if (menuItem->property("text").toString() == label) return menuItem;
        return nullptr;
    };
    EXPECT_EVENTUALLY(shownItem());
    // The menu has laid its items out once it has drawn.
    waitForFrames();
    // Looked up again instead of kept from before the frames, and skipped if the wait above found
    // nothing.
    if (QQuickItem *menuItem = shownItem()) click(*menuItem);
    EXPECT_EVENTUALLY(shownItems("QQuickMenuItem").empty());
    waitForFrames();
}

QQuickWindow &WholeApp::openSettings() {
    press(Qt::CTRL | Qt::Key_Comma);
    QQuickWindow *settings = nullptr;
    for (QQuickWindow *window : appWindows())
        if (window != window_ && window->title() == QStringLiteral("Settings")) settings = window;
    // The result is a reference, so there is no null to return when the shortcut opened no window.
    if (!settings) {
        throw std::runtime_error("no settings window");
    }
    EXPECT_TRUE(QTest::qWaitForWindowExposed(settings));
    return *settings;
}

// Call openSettings() first, so that the button's window is there to be clicked.
void WholeApp::chooseUnits(bool useMetric) {
    click(item(useMetric ? QStringLiteral("metricButton") : QStringLiteral("imperialButton")));
    waitForFrames();
}

QString WholeApp::settingsPath() const {
    return settingsFolder_.filePath(QStringLiteral("settings.json"));
}

void WholeApp::writeSettingsFromOutside(const QJsonObject &settings) {
    writeSettingsTextFromOutside(QJsonDocument(settings).toJson());
}

void WholeApp::writeSettingsTextFromOutside(const QByteArray &text) {
    // Writes to a temporary file and renames it over settings.json on commit, so the app never
    // reads half a text, but does see the file replaced.
    QSaveFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    ASSERT_TRUE(file.commit());
}

QJsonObject WholeApp::settingsFromFile() const {
    QFile file(settingsPath());
    // A file that can't be opened or parsed gives an empty object, in which every value is
    // undefined.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

void WholeApp::waitForFrames() {
    // Counted where it is sent: under a real display the window draws on a thread of its own.
    std::atomic<int> frames = 0;
    const QMetaObject::Connection counting = QObject::connect(
        window_, &QQuickWindow::frameSwapped, window_, [&] { ++frames; }, Qt::DirectConnection);
    // Each round asks for a frame of its own. The count is compared with >= because the window may
    // also draw unasked, as in an animation.
    for (int frame = 1; frame <= 2; ++frame) {
        window_->update();
        EXPECT_TRUE(QTest::qWaitFor([&] { return frames >= frame; }, 2000))
            << "the main window drew no frame";
    }
    // The lambda refers to the local counter, so a frame drawn after the return would write to a
    // variable that is gone.
    QObject::disconnect(counting);
}

} // namespace korvanta::testing
