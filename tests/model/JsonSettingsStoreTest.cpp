#include "model/JsonSettingsStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace korvanta {

namespace {

class JsonSettingsStoreTest : public testing::Test {
protected:
    QString filePath() const { return folder_.filePath("settings.json"); }
    QString folder() const { return folder_.path(); }

    QByteArray fileBytes() const { return readFile(filePath()); }

    static QByteArray readFile(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The files that a store moved out of the way rather than overwrite them.
    static QStringList keptAside(const QString &folder) {
        return QDir(folder).entryList({"settings.json.unreadable-*"}, QDir::Files | QDir::System);
    }

    // As most editors and tools save: a new file renamed over the old one.
    void replaceFileFromOutside(const QByteArray &bytes) const {
        const QString temporary = folder_.filePath("settings.json.new");
        writeFile(temporary, bytes);
        ASSERT_EQ(
            std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(filePath()).constData()),
            0);
    }

    static void writeFile(const QString &path, const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

private:
    QTemporaryDir folder_;
};

// Long enough for the file watcher to report a change, short enough to keep the tests quick.
constexpr int watcherWaitMs = 5000;
constexpr int quietWaitMs = 300;

} // namespace

TEST_F(JsonSettingsStoreTest, KeepsEveryKindOfValueAcrossAReopen) {
    const std::pair<QString, SettingValue> cases[] = {
        {"on", SettingValue::fromBool(true)},
        {"off", SettingValue::fromBool(false)},
        {"text", SettingValue::fromText("https://tiles.example/{z}/{x}/{y}.png")},
        {"noText", SettingValue::fromText("")},
        {"bytes", SettingValue::fromBytes(QByteArray("\0\xFF\x01 bookmark", 12))},
        {"noBytes", SettingValue::fromBytes({})},
        {"texts", SettingValue::fromTexts({"Elevation", "", "Glide “Ratio”"})},
        {"noTexts", SettingValue::fromTexts({})},
        {"bytesList", SettingValue::fromBytesList({QByteArray("a\0b", 3), QByteArray()})},
        {"noBytesList", SettingValue::fromBytesList({})},
        {"other", SettingValue::other()},
        {"removed", SettingValue()},
    };
    {
        JsonSettingsStore store(folder());
        store.setValue("removed", SettingValue::fromBool(true));
        for (const auto &[key, value] : cases) store.setValue(key, value);
        for (const auto &[key, value] : cases) EXPECT_EQ(store.value(key), value) << key.toStdString();
    }
    const JsonSettingsStore reopened(folder());
    for (const auto &[key, value] : cases) EXPECT_EQ(reopened.value(key), value) << key.toStdString();

    EXPECT_TRUE(reopened.value("neverWritten").isAbsent());
    // An empty list is an empty list of either kind; a list of one kind is never one of the other.
    EXPECT_EQ(reopened.value("noBytesList").toTexts(), QStringList());
    EXPECT_EQ(reopened.value("noTexts").toBytesList(), QList<QByteArray>());
    EXPECT_FALSE(reopened.value("texts").toBytesList());
    EXPECT_FALSE(reopened.value("bytesList").toTexts());
    EXPECT_FALSE(reopened.value("bytes").toBool());
    EXPECT_FALSE(reopened.value("text").toTexts());
}

TEST_F(JsonSettingsStoreTest, ReadsHandWrittenValuesOfOtherKindsAsOtherAndKeepsThem) {
    writeFile(filePath(), R"({"number": 1, "text": "true", "null": null, "numbers": [1],
        "mixed": ["Elevation", {"base64": "AAE="}], "notBase64": {"base64": "#!"},
        "extraMember": {"base64": "AAE=", "note": 1}, "bytes": {"base64": "AAE="},
        "texts": ["Elevation"]})");
    JsonSettingsStore store(folder());

    for (const char *key : {"number", "null", "numbers", "mixed", "notBase64", "extraMember"})
        EXPECT_TRUE(store.value(key).isOther()) << key;
    EXPECT_EQ(store.value("text").toText(), "true");
    EXPECT_FALSE(store.value("text").toBool());
    EXPECT_EQ(store.value("bytes").toBytes(), QByteArray("\0\x01", 2));
    EXPECT_EQ(store.value("texts").toTexts(), QStringList{"Elevation"});

    store.setValue("useAGL", SettingValue::fromBool(false));
    const QJsonObject written = QJsonDocument::fromJson(fileBytes()).object();
    EXPECT_EQ(written.value("number"), 1);
    EXPECT_EQ(written.value("notBase64").toObject().value("base64"), "#!");
    EXPECT_EQ(written.value("useAGL"), false);
}

TEST_F(JsonSettingsStoreTest, ACorruptFileReadsAsEmptyAndIsKeptAsideBeforeTheFirstWrite) {
    const QByteArray corrupt[] = {
        R"({"tileURLTemplate": "https://t.example/{z}/{x}/{y}.png", "useAGL": false,})", // trailing comma
        R"([{"useAGL": false}])",                                                        // not an object
        R"({"updateFeedAddress": "https://f.example/feed.json", "companionBook)",        // cut off
        "",
        "\xFF\xFE{}",
    };
    for (const QByteArray &bytes : corrupt) {
        const QTemporaryDir folder;
        const QString file = folder.filePath("settings.json");
        writeFile(file, bytes);
        JsonSettingsStore store(folder.path());
        EXPECT_TRUE(store.value("useAGL").isAbsent()) << bytes.toStdString();

        store.remove("useAGL");
        EXPECT_EQ(readFile(file), bytes) << "removing nothing must not touch the file";
        EXPECT_TRUE(keptAside(folder.path()).isEmpty());

        store.setValue("useMetric", SettingValue::fromBool(true));
        const QStringList kept = keptAside(folder.path());
        ASSERT_EQ(kept.size(), 1) << bytes.toStdString();
        EXPECT_EQ(readFile(folder.filePath(kept.front())), bytes);
        EXPECT_EQ(QJsonDocument::fromJson(readFile(file)).object(), (QJsonObject{{"useMetric", true}}));

        store.setValue("useAGL", SettingValue::fromBool(true)); // the new file is readable: nothing more kept
        EXPECT_EQ(keptAside(folder.path()).size(), 1);
    }
}

// An editor saving in steps, or a slip of the hand: the store goes on with what it holds.
TEST_F(JsonSettingsStoreTest, AnOutsideEditThatBreaksTheFileKeepsTheValuesAndSignalsNothing) {
    writeFile(filePath(), R"({"useMetric": false, "useAGL": false})");
    JsonSettingsStore store(folder());
    QSignalSpy changed(&store, &SettingsStore::changed);

    const QByteArray broken = R"({"useMetric": false, "useAGL": true,})";
    replaceFileFromOutside(broken);
    EXPECT_FALSE(changed.wait(quietWaitMs * 3));
    EXPECT_EQ(store.value("useMetric"), SettingValue::fromBool(false));
    EXPECT_EQ(store.value("useAGL"), SettingValue::fromBool(false));
    EXPECT_EQ(fileBytes(), broken);

    // The next write keeps the broken bytes aside and writes what the store holds, changed.
    store.setValue("useMetric", SettingValue::fromBool(true));
    const QStringList kept = keptAside(folder());
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(readFile(QDir(folder()).filePath(kept.front())), broken);
    EXPECT_EQ(QJsonDocument::fromJson(fileBytes()).object(),
              (QJsonObject{{"useMetric", true}, {"useAGL", false}}));
}

// A FIFO in the file's place: the store must neither wait for a writer nor replace it.
TEST_F(JsonSettingsStoreTest, AFifoInTheFilesPlaceIsNotWaitedOnAndIsKeptAside) {
    ASSERT_EQ(mkfifo(QFile::encodeName(filePath()).constData(), 0600), 0);
    bool readsEmpty = false;
    const std::unique_ptr<QThread> opening(QThread::create([&] {
        const JsonSettingsStore store(folder());
        readsEmpty = store.value("useAGL").isAbsent();
    }));
    opening->start();
    const bool inTime = opening->wait(QDeadlineTimer(3000));
    // A reader blocked in open() is let go by a writer, so that the test ends either way.
    if (!inTime) close(open(QFile::encodeName(filePath()).constData(), O_WRONLY | O_NONBLOCK));
    opening->wait();
    ASSERT_TRUE(inTime) << "opening the store waited for a writer";
    EXPECT_TRUE(readsEmpty);

    JsonSettingsStore store(folder());
    store.setValue("useMetric", SettingValue::fromBool(false));
    const QStringList kept = keptAside(folder());
    ASSERT_EQ(kept.size(), 1);
    EXPECT_FALSE(QFileInfo(QDir(folder()).filePath(kept.front())).isFile()) << "the FIFO itself";
    EXPECT_EQ(JsonSettingsStore(folder()).value("useMetric"), SettingValue::fromBool(false));
}

// Two windows of the app, each with its own store on the one file: neither writes what it merely holds.
TEST_F(JsonSettingsStoreTest, TwoStoresOnOneFileEachChangeOnlyTheirOwnKeys) {
    JsonSettingsStore first(folder());
    JsonSettingsStore second(folder()); // started before the first wrote anything
    QList<QByteArray> bookmarks;
    for (int i = 0; i < 12; ++i) bookmarks.append(QByteArray("companion ") + QByteArray::number(i));
    first.setValue("companionBookmarks", SettingValue::fromBytesList(bookmarks));
    first.setValue("useAGL", SettingValue::fromBool(false));

    second.setValue("useMetric", SettingValue::fromBool(false)); // before its watcher saw the first's writes
    EXPECT_EQ(second.value("companionBookmarks").toBytesList(), bookmarks) << "a write reads the file";
    second.remove("useAGL");
    first.setValue("directoryBookmark", SettingValue::fromBytes("main"));

    const JsonSettingsStore reopened(folder());
    EXPECT_EQ(reopened.value("companionBookmarks").toBytesList(), bookmarks);
    EXPECT_EQ(reopened.value("useMetric"), SettingValue::fromBool(false));
    EXPECT_TRUE(reopened.value("useAGL").isAbsent()) << "a key the second removed stays removed";
    EXPECT_EQ(reopened.value("directoryBookmark"), SettingValue::fromBytes("main"));
}

// The lock keeps two read-merge-writes from interleaving; one held by a process that hangs delays a
// write but never stops it.
TEST_F(JsonSettingsStoreTest, AWriteWaitsForTheLockOfAnotherInstanceButNotForever) {
    JsonSettingsStore store(folder());
    QLockFile other(filePath() + ".lock");
    ASSERT_TRUE(other.tryLock());

    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.unlock();
    });
    QElapsedTimer timer;
    timer.start();
    store.setValue("useAGL", SettingValue::fromBool(false));
    release.join();
    EXPECT_GE(timer.elapsed(), 250);
    EXPECT_EQ(JsonSettingsStore(folder()).value("useAGL"), SettingValue::fromBool(false));

    ASSERT_TRUE(other.tryLock());
    timer.restart();
    store.setValue("useAGL", SettingValue::fromBool(true));
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_EQ(JsonSettingsStore(folder()).value("useAGL"), SettingValue::fromBool(true));
}

TEST_F(JsonSettingsStoreTest, SignalsEachOwnWriteOnceAndNoMore) {
    JsonSettingsStore store(folder());
    QSignalSpy changed(&store, &SettingsStore::changed);

    store.setValue("useAGL", SettingValue::fromBool(true));
    EXPECT_EQ(changed.count(), 1);
    store.setValue("useAGL", SettingValue::fromBool(true)); // an equal value is still a write
    EXPECT_EQ(changed.count(), 2);
    store.remove("useAGL");
    EXPECT_EQ(changed.count(), 3);

    // The watcher sees those writes too; they must not come back as outside changes.
    EXPECT_FALSE(changed.wait(quietWaitMs));
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(JsonSettingsStoreTest, PicksUpEditsMadeByOtherProgramsWhileItRuns) {
    JsonSettingsStore store(folder());
    QSignalSpy changed(&store, &SettingsStore::changed);
    // An edit may reach the watcher in steps (a truncation, then the new bytes): wait for its last one.
    const auto holdsSoon = [&](const char *key, bool value) {
        return QTest::qWaitFor([&] { return store.value(key) == SettingValue::fromBool(value); },
                               watcherWaitMs);
    };

    replaceFileFromOutside(R"({"useMetric": false})"); // the file appears
    EXPECT_TRUE(holdsSoon("useMetric", false));
    EXPECT_GE(changed.count(), 1);

    changed.clear();
    replaceFileFromOutside(R"({"useMetric": true})"); // replaced again: the watch follows the new file
    EXPECT_TRUE(holdsSoon("useMetric", true));
    EXPECT_GE(changed.count(), 1);

    changed.clear();
    writeFile(filePath(), R"({"useMetric": true, "useAGL": false})"); // rewritten in place
    EXPECT_TRUE(holdsSoon("useAGL", false));
    EXPECT_GE(changed.count(), 1);

    // Our own write after all that is still seen once.
    changed.clear();
    store.setValue("useAGL", SettingValue::fromBool(true));
    EXPECT_FALSE(changed.wait(quietWaitMs));
    EXPECT_EQ(changed.count(), 1);
}

} // namespace korvanta
