#include "model/JumpListBuild.h"

#include "SmallTrackFiles.h"
#include "model/ThreadPoolExecutor.h"
#include "model/TrackFileSearch.h"

#include <QTemporaryDir>
#include <cmath>
#include <gmock/gmock.h>
#include <set>

namespace korvanta {

using korvanta::testing::instantOf;
using korvanta::testing::smallTrackText;
using korvanta::testing::writeFile;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const QDateTime noon = QDateTime::fromString("2024-05-18T12:00:00Z", Qt::ISODate);

Instant at(double seconds) {
    return {instantOf(noon).microseconds + std::llround(seconds * 1e6)};
}

JumpFileEntry entry(std::string name, std::optional<Instant> jumpDate = {},
                    std::optional<Instant> freefallDate = {}) {
    return {.url = "/jumps/" + name + ".csv",
            .name = name,
            .jumpDate = jumpDate,
            .freefallDate = freefallDate,
            .jumperID = {}};
}

JumpFileEntry freefallAt(std::string name, double seconds) {
    return entry(std::move(name), at(0), at(seconds));
}

std::vector<std::string> names(const std::vector<JumpFileEntry> &entries) {
    std::vector<std::string> listed;
    for (const JumpFileEntry &listedEntry : entries) listed.push_back(listedEntry.name);
    return listed;
}

std::optional<std::string> matchedName(const JumpFileEntry &primary,
                                       const std::vector<JumpFileEntry> &entries) {
    const std::optional<JumpFileEntry> match = nearestCompanionEntry(primary, entries);
    return match ? std::optional(match->name) : std::nullopt;
}

} // namespace

TEST(CompanionMatch, JoinsOnlyWithinTheToleranceAndOnlyDatedFiles) {
    const JumpFileEntry primary = freefallAt("me", 100);
    const std::pair<double, bool> cases[] = {{144.9, true}, {55.1, true},  {145.0, false},
                                             {55.0, false}, {100.0, true}, {400.0, false}};
    for (auto [seconds, joins] : cases)
        EXPECT_EQ(matchedName(primary, {freefallAt("c", seconds)}).has_value(), joins) << seconds;

    // A file without a freefall date is never a candidate, however close its first sample.
    EXPECT_EQ(matchedName(primary, {entry("undated", at(100)), freefallAt("far", 150)}), std::nullopt);
    EXPECT_EQ(matchedName(entry("me", at(100)), {freefallAt("c", 100)}), std::nullopt);
    EXPECT_EQ(matchedName(primary, {}), std::nullopt);
}

TEST(CompanionMatch, TakesTheNearestAndTheFirstOfEqualDifferences) {
    const JumpFileEntry primary = freefallAt("me", 100);
    EXPECT_EQ(matchedName(primary, {freefallAt("after", 110), freefallAt("before", 90)}), "after");
    EXPECT_EQ(matchedName(primary, {freefallAt("before", 90), freefallAt("after", 110)}), "before");
    EXPECT_EQ(matchedName(primary, {freefallAt("far", 130), freefallAt("near", 95), freefallAt("mid", 120)}),
              "near");
}

TEST(FileOrder, DatedNewestFirstThenUndatedByDescendingNameAndStable) {
    std::vector<JumpFileEntry> entries = {
        entry("file2"), entry("b-first", at(10)),  entry("file10"),        entry("newest", at(30)),
        entry("File9"), entry("b-second", at(10)), entry("oldest", at(0)), entry("jump"),
        entry("Jump")};
    sortFileEntries(entries);
    // Names that compare equal ignoring case keep their scan order, like equal dates.
    EXPECT_THAT(names(entries), ElementsAre("newest", "b-first", "b-second", "oldest", "jump", "Jump",
                                            "file10", "File9", "file2"));
}

TEST(FileOrder, IsAStrictWeakOrderOverMixedEntries) {
    const std::vector<JumpFileEntry> entries = {entry("a"),        entry("b", at(5)), entry("A"),
                                                entry("c", at(1)), entry("10"),       entry("9", at(5))};
    for (const JumpFileEntry &a : entries) {
        EXPECT_FALSE(fileEntryOrder(a, a)) << a.name;
        for (const JumpFileEntry &b : entries) {
            EXPECT_FALSE(fileEntryOrder(a, b) && fileEntryOrder(b, a)) << a.name << " " << b.name;
            for (const JumpFileEntry &c : entries) {
                if (fileEntryOrder(a, b) && fileEntryOrder(b, c)) {
                    EXPECT_TRUE(fileEntryOrder(a, c)) << a.name << " " << b.name << " " << c.name;
                }
            }
        }
    }
}

class JumpListBuildTest : public ::testing::Test {
protected:
    // A track file under `path` (relative to the test's folder) whose freefall begins `freefall` seconds
    // after noon, its recording 60 s earlier; without one, the file never falls.
    void track(const QString &path, std::optional<double> freefall) {
        const double start = freefall.value_or(0) - 60;
        write(path, smallTrackText(noon.addMSecs(static_cast<qint64>(start * 1000)), 320,
                                   freefall ? std::optional(300) : std::nullopt));
    }

    void write(const QString &path, std::string_view text) { writeFile(folder_.filePath(path), text); }

    Jumper jumper(const QString &folder) const {
        return {.id = Uuid::random(),
                .name = folder.toStdString(),
                .directoryURL = folder_.filePath(folder).toStdString(),
                .color = {}};
    }

    std::string path(const QString &file) const { return folder_.filePath(file).toStdString(); }

    ThreadPoolExecutor executor;

private:
    QTemporaryDir folder_;
};

TEST_F(JumpListBuildTest, GroupsTheUsersFilesNewestFirstWithTheNearestCompanionFiles) {
    track("me/early.csv", 0);
    track("me/late.csv", 40);
    track("me/alone.csv", 3600);
    write("me/broken.csv", "not a track\n");
    track("b/between.csv", 20); // nearest to both early and late: joins both
    track("b/never-falls.csv", std::nullopt);
    track("c/with-alone.csv", 3610);
    const std::vector<Jumper> jumpers = {jumper("me"), jumper("b"), jumper("c")};

    const std::vector<JumpGroup> groups = buildJumpGroups(jumpers, executor);

    ASSERT_EQ(groups.size(), 4u);
    const auto urls = [](const JumpGroup &group) {
        std::vector<std::string> companions;
        for (const JumpFileEntry &companion : group.companionEntries) companions.push_back(companion.url);
        return companions;
    };
    EXPECT_EQ(groups[0].primaryEntry.url, path("me/alone.csv"));
    EXPECT_THAT(urls(groups[0]), ElementsAre(path("c/with-alone.csv"))); // no gap where b has no match
    EXPECT_EQ(groups[0].companionEntries[0].jumperID, jumpers[2].id);
    EXPECT_EQ(groups[1].primaryEntry.url, path("me/late.csv"));
    EXPECT_THAT(urls(groups[1]), ElementsAre(path("b/between.csv")));
    EXPECT_EQ(groups[2].primaryEntry.url, path("me/early.csv"));
    EXPECT_THAT(urls(groups[2]), ElementsAre(path("b/between.csv")));
    EXPECT_EQ(groups[3].primaryEntry.url, path("me/broken.csv")); // undated: last, with no companions
    EXPECT_THAT(urls(groups[3]), IsEmpty());
    EXPECT_EQ(groups[3].jumpDate, std::nullopt);

    std::set<Uuid> ids;
    for (const JumpGroup &group : groups) {
        EXPECT_EQ(group.jumpDate, group.primaryEntry.jumpDate);
        EXPECT_EQ(group.primaryEntry.jumperID, jumpers[0].id);
        ids.insert(group.id);
    }
    EXPECT_EQ(ids.size(), groups.size());
    EXPECT_NE(buildJumpGroups(jumpers, executor)[0].id, groups[0].id); // every rebuild makes new groups
}

TEST_F(JumpListBuildTest, ScansInParallelWithTheResultOfAScanOneFileAfterTheOther) {
    // Enough files for many workers; dates and names differ from file to file, some files are no tracks.
    for (int i = 0; i < 150; ++i) {
        const QString name = QString("me/%1/jump-%2.csv").arg(i % 7).arg(i);
        if (i % 11 == 0)
            write(name, "broken\n");
        else
            track(name, 97.0 * ((i * 37) % 150));
    }
    const Jumper me = jumper("me");

    std::vector<JumpFileEntry> oneByOne;
    for (const std::string &file : findTrackFiles(me.directoryURL))
        oneByOne.push_back(JumpFileEntry::make(file, me.id));
    const std::vector<JumpFileEntry> scanned = scanTrackFiles(me, executor);

    ASSERT_EQ(scanned.size(), 150u);
    ASSERT_EQ(scanned.size(), oneByOne.size());
    for (std::size_t i = 0; i < scanned.size(); ++i) {
        EXPECT_EQ(scanned[i].url, oneByOne[i].url);
        EXPECT_EQ(scanned[i].name, oneByOne[i].name);
        EXPECT_EQ(scanned[i].jumpDate, oneByOne[i].jumpDate);
        EXPECT_EQ(scanned[i].freefallDate, oneByOne[i].freefallDate);
        EXPECT_EQ(scanned[i].jumperID, me.id);
    }
}

TEST_F(JumpListBuildTest, GivesNoGroupsWithoutJumpersOrUserFiles) {
    track("b/companion.csv", 0);
    EXPECT_THAT(buildJumpGroups({}, executor), IsEmpty());
    EXPECT_THAT(buildJumpGroups({jumper("missing"), jumper("b")}, executor), IsEmpty());
}

} // namespace korvanta
