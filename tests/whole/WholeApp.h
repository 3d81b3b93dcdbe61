#pragma once

#include "JumpFolders.h"
#include "app/UnitsSetting.h"
#include "app/UpdateChecker.h"
#include "content/FakeFolderPicker.h"
#include "model/JsonSettingsStore.h"
#include "model/KorvantaModel.h"
#include "model/LocalFolderAccess.h"
#include "model/ThreadPoolExecutor.h"

#include <QByteArray>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <vector>

namespace korvanta::testing {

// The whole application in-process, put together as main.cpp does: the real Main.qml, model, settings file
// (in a folder of its own), folder access and thread pool. Only the folder picker is a fake, answering
// each panel with `picker.answer`. The test drives it as a user would: keys, clicks and the settings
// window, and other programs' writes of the settings file.
class WholeApp {
public:
    // Starts without a settings file, or with one that holds `settingsText`.
    explicit WholeApp(const std::optional<QByteArray> &settingsText = std::nullopt);

    KorvantaModel &model() { return *model_; }
    QQuickWindow &window() { return *window_; }
    const JumpFolders &folders() const { return folders_; }

    // Keys in the main window, which is brought to the front first as the user's click would.
    void press(QKeyCombination keys);
    // A left click on the centre of `item`, in the window that shows it.
    void click(QQuickItem &item);
    // The pointer moved onto the centre of `item` and left resting there.
    void hover(QQuickItem &item);
    // The pointer resting on the first chart row, which then shows its read-outs.
    void hoverFirstChart();
    // The item named `objectName`, shown or not, in any window of the app; fails the test when none.
    QQuickItem &item(const QString &objectName);
    // The items shown in any window of the app whose type is `typeName`: a QML file's type ("ChartRowView")
    // or a C++ class, with or without its namespace ("QQuickMenuItem", "ChartHoverItem"), in the order of the
    // item tree.
    std::vector<QQuickItem *> shownItems(const char *typeName);
    // The texts of every Text item shown in the main window.
    QStringList shownTexts();

    // File › Open Folder... and Companions › Add Companion Folder... through their keys, the picker
    // answering with `folder`; returns once the jump list has arrived.
    void openFolder(const QString &folder);
    void addCompanionFolder(const QString &folder);
    // "me" as the main folder and "buddy" as the companion's.
    void openJumpFolders();
    // The down and up keys of the jump list; return once the jump's page is shown.
    void showNextJump();
    void showPreviousJump();
    // An item of the toolbar's "Data Series" menu chosen, which switches it.
    void chooseInDataSeriesMenu(const QString &label);

    // The settings window (Ctrl+,) and its "Units" choice.
    QQuickWindow &openSettings();
    void chooseUnits(bool useMetric);

    // The settings file as another program leaves it: replaced whole, as an editor or a second instance of
    // the app saves.
    void writeSettingsFromOutside(const QJsonObject &settings);
    QJsonObject settingsFromFile() const;

    // Lets the main window lay out and draw twice, where a fault in a layout pass would show.
    void waitForFrames();

    FakeFolderPicker picker;

private:
    void waitForJumpPage();
    QString settingsPath() const;

    JumpFolders folders_;
    QTemporaryDir settingsFolder_;
    std::unique_ptr<JsonSettingsStore> settings_;
    LocalFolderAccess folderAccess_;
    ThreadPoolExecutor executor_;
    std::unique_ptr<KorvantaModel> model_;
    std::unique_ptr<UnitsSetting> unitsSetting_;
    UpdateChecker updateChecker_;
    // Last, so that the windows go first; the pool then waits for work still running, whose results are
    // dropped.
    QQmlApplicationEngine engine_;
    QQuickWindow *window_ = nullptr;
};

} // namespace korvanta::testing
