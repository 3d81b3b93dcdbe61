/*
 * Runs the app on a settings.json that does not parse, broken from the start in one test and
 * broken under a running app in the other. Each test compares bytes on disk: the broken text must
 * stay as it is until the app has a setting of its own to write, and must then turn up in a
 * settings.json.unreadable-* file beside the new one. Changes go through the app's own windows, so
 * the writes come about as a user would cause them.
 */
#include "ShownUnits.h"
#include "WholeApp.h"
#include "content/Eventually.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

using testing::WholeApp;

// A file that can't be opened gives empty bytes, so the caller's comparison with the expected text
// fails.
QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files kept aside in the settings folder, with their bytes.
std::vector<QByteArray> keptAside(const WholeApp &app) {
    const QDir folder(app.settingsFolder());
    std::vector<QByteArray> kept;
    for (const QString &name : folder.entryList({"settings.json.unreadable-*"}, QDir::Files))
        kept.push_back(fileBytes(folder.filePath(name)));
    return kept;
}

// A hand-edited file with a trailing comma: the entries only the user wrote must survive the app's writes.
const QByteArray handEdited = R"({
    "useMetric": true,
    "tileURLTemplate": "https://tiles.example/{z}/{x}/{y}.png",
    "updateFeedAddress": "https://updates.example/feed.json",
    "enabledSeries": ["Elevation"],
})";

// Opening the folders and choosing the units both change settings, yet one copy is expected: after
// the first write the file parses again.
TEST(SettingsFileJourney, AFileThatDoesNotParseIsKeptAsideBeforeTheFirstWrite) {
    WholeApp app(handEdited);
    EXPECT_FALSE(app.model().useMetric()) << "read as empty: the locale's units";

    app.openJumpFolders();
    app.showNextJump();
    app.openSettings();
    app.chooseUnits(true);
    EXPECT_EVENTUALLY(app.model().useMetric());

    EXPECT_EQ(keptAside(app), std::vector<QByteArray>{handEdited});
    const QJsonObject written = app.settingsFromFile();
    EXPECT_EQ(written.value("useMetric"), QJsonValue(true));
    EXPECT_TRUE(written.contains("directoryBookmark"));
}

TEST(SettingsFileJourney, AnOutsideEditThatBreaksTheFileWhileAJumpIsShownChangesNothing) {
    WholeApp app(R"({"useMetric": true, "updateFeedAddress": "https://updates.example/feed.json"})");
    app.openJumpFolders();
    app.showNextJump();
    // Cut off inside a string, so the text is no JSON. Its false differs from the true held, which
    // would show if the app took up any of it.
    const QByteArray broken = R"({"useMetric": false, "updateFeedAddress": "https://updates.example/fe)";
    app.writeSettingsTextFromOutside(broken);
    // Nothing is expected to change, so there is no condition to wait for; the pause gives the app
    // time to notice the file.
    QTest::qWait(500);
    app.waitForFrames();

    EXPECT_TRUE(app.model().useMetric()) << "the values held are kept";
    EXPECT_TRUE(showsUnits(app, true));
    EXPECT_EQ(fileBytes(QDir(app.settingsFolder()).filePath("settings.json")), broken)
        << "nothing is written back in answer";
    EXPECT_TRUE(keptAside(app).empty());

    // The user's own change is written, and the broken file is kept first.
    app.openSettings();
    app.chooseUnits(false);
    EXPECT_EVENTUALLY(!app.model().useMetric());
    EXPECT_EQ(keptAside(app), std::vector<QByteArray>{broken});
    EXPECT_EQ(app.settingsFromFile().value("useMetric"), QJsonValue(false));
}

} // namespace
} // namespace korvanta
