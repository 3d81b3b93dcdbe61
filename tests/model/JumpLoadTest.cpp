#include "model/JumpLoad.h"

#include "SmallTrackFiles.h"
#include "fakes/CountingFolderAccess.h"
#include "model/ThreadPoolExecutor.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace korvanta {

using korvanta::testing::smallTrackText;
using korvanta::testing::writeFile;
using ::testing::ElementsAre;

namespace {

const QDateTime noon = QDateTime::fromString("2024-05-18T12:00:00Z", Qt::ISODate);

std::string failureText(const JumpLoadOutcome &outcome) {
    if (const auto *failure = std::get_if<JumpLoadFailure>(&outcome))
        return failure->message.value_or("(no text)");
    return "(loaded)";
}

} // namespace

class JumpLoadTest : public ::testing::Test {
protected:
    const Jumper me{.id = Uuid::random(), .name = "me", .directoryURL = "/me", .color = {1, 2, 3, 255}};
    const Jumper friendB{.id = Uuid::random(), .name = "b", .directoryURL = "/b", .color = {}};
    const Jumper friendC{.id = Uuid::random(), .name = "c", .directoryURL = "/c", .color = {}};
    CountingFolderAccess access;
    ThreadPoolExecutor executor;

    // An entry for a file of `jumper` named `name`, written with `text` unless that is none.
    JumpFileEntry file(const Jumper &jumper, const QString &name, std::optional<std::string> text) {
        const QString path = folder_.filePath(name + ".csv");
        if (text) writeFile(path, *text);
        return {.url = path.toStdString(),
                .name = name.toStdString(),
                .jumpDate = {},
                .freefallDate = {},
                .jumperID = jumper.id};
    }

    JumpFileEntry validFile(const Jumper &jumper, const QString &name, qint64 startSeconds = 0) {
        return file(jumper, name, smallTrackText(noon.addSecs(startSeconds), 400, 200));
    }

    JumpLoadOutcome load(const std::vector<JumpFileEntry> &entries) {
        return loadJumpTracks(entries, {me, friendB, friendC}, {.useMetric = true, .useAGL = false}, access,
                              executor);
    }

private:
    QTemporaryDir folder_;
};

TEST_F(JumpLoadTest, PutsEveryTrackOnTheUsersTimeAxisInEntryOrder) {
    const JumpLoadOutcome outcome =
        load({validFile(me, "mine"), validFile(friendB, "early", -30), validFile(friendC, "late", 12)});

    ASSERT_TRUE(std::holds_alternative<LoadedJump>(outcome)) << failureText(outcome);
    const LoadedJump &jump = std::get<LoadedJump>(outcome);
    ASSERT_EQ(jump.tracks.size(), 3u);
    EXPECT_EQ(jump.tracks[0].jumperName(), "me");
    EXPECT_EQ(jump.tracks[0].jumperColor(), me.color);
    EXPECT_EQ(jump.tracks[0].file().fileName, "mine");
    EXPECT_EQ(jump.tracks[1].jumperName(), "b");
    EXPECT_EQ(jump.tracks[2].jumperName(), "c");
    EXPECT_DOUBLE_EQ(jump.tracks[0].elapsed().front(), 0);
    EXPECT_DOUBLE_EQ(jump.tracks[1].elapsed().front(), -30);
    EXPECT_DOUBLE_EQ(jump.tracks[2].elapsed().front(), 12);
    EXPECT_EQ(jump.derived.chartData.size(), 3u);
    EXPECT_EQ(jump.derived.horizontalDistanceData.size(), 3u);
    EXPECT_EQ(jump.derived.distanceData.size(), 2u);
    EXPECT_TRUE(access.isBalanced());
    EXPECT_EQ(access.startCount(), 3);
}

TEST_F(JumpLoadTest, ShowsTheUsersTrackAloneWhenCompanionsFailOrAreGone) {
    const Jumper gone{.id = Uuid::random(), .name = "gone", .directoryURL = "/gone", .color = {}};
    const JumpLoadOutcome outcome = load({validFile(me, "mine"), file(friendB, "deleted", std::nullopt),
                                          file(friendC, "broken", "a\nb\nc\n"), validFile(gone, "dropped")});

    ASSERT_TRUE(std::holds_alternative<LoadedJump>(outcome)) << failureText(outcome);
    const LoadedJump &jump = std::get<LoadedJump>(outcome);
    ASSERT_EQ(jump.tracks.size(), 1u);
    EXPECT_TRUE(jump.derived.distanceData.empty());
    EXPECT_TRUE(access.isBalanced());
    EXPECT_EQ(access.startCount(), 3); // the entry of a dropped folder is not even opened
}

TEST_F(JumpLoadTest, FailsWithTheTextOfWhatWentWrong) {
    const std::string missing = "The file “missing” couldn’t be read: No such file or directory";
    const std::string invalid = "Invalid FlySight CSV format";
    const Jumper gone{.id = Uuid::random(), .name = "gone", .directoryURL = "/gone", .color = {}};
    const JumpFileEntry missingFile = file(me, "missing", std::nullopt);
    const JumpFileEntry invalidFile = file(me, "invalid", "a,b\nc,d\ne,f\n");
    const JumpFileEntry companionFile = validFile(friendB, "theirs");
    const JumpFileEntry invalidCompanionFile = file(friendB, "theirs-invalid", "x\ny\nz\n");
    const struct {
        const char *what;
        std::vector<JumpFileEntry> entries;
        std::string text;
    } cases[] = {
        {"invalid file", {invalidFile}, invalid},
        {"missing file", {missingFile}, missing},
        // A companion is never shown in the user's place, and the alert says why the user's file failed.
        {"user's fails, companion loads", {missingFile, companionFile}, missing},
        {"all fail: the last text", {missingFile, invalidCompanionFile}, invalid},
        {"user's folder dropped", {validFile(gone, "dropped"), companionFile}, "(no text)"},
        {"no files", {}, "(no text)"},
    };
    for (const auto &[what, entries, text] : cases) {
        EXPECT_EQ(failureText(load(entries)), text) << what;
        EXPECT_TRUE(access.isBalanced()) << what;
    }
}

TEST_F(JumpLoadTest, ReadsAFileWhoseAccessWasRefusedAndStopsNothing) {
    const JumpFileEntry mine = validFile(me, "mine");
    access.refused.insert(QString::fromStdString(mine.url));

    EXPECT_TRUE(std::holds_alternative<LoadedJump>(load({mine})));
    EXPECT_EQ(access.unmatchedStops(), 0);
    EXPECT_TRUE(access.isBalanced());
}

} // namespace korvanta
