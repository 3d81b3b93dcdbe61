#include "track/JumpFileEntry.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>
#include <unordered_set>

namespace korvanta {

TEST(JumpFileEntry, ListName) {
    const std::pair<const char *, const char *> cases[] = {
        {"/jumps/2018/Jump 12.CSV", "Jump 12"},
        {"/jumps/a.b.csv", "a.b"},
        {"/jumps/track2.csv", "track2"},
        {"/jumps/Sunset load/TRACK.CSV", "Sunset load"},
        {"/jumps/23-07-29 Wingsuit/Track.csv", "23-07-29 Wingsuit"},
        {"/jumps/Évasion/track", "Évasion"},
        {"/jumps/x.csv/", "x"},
    };
    for (auto [path, name] : cases) EXPECT_EQ(listName(path), name) << path;
}

TEST(JumpFileEntry, MakeListsAnyFileWithTheDatesItFinds) {
    const TemporaryFolder folder;
    const std::string track = folder.write("Sunset load/TRACK.CSV", "time,velD\nunits\n"
                                                                    "2018-02-24T15:23:44.200Z,5\n"
                                                                    "2018-02-24T15:23:44.400Z,25\n");
    std::filesystem::create_directory(folder.path() / "x.csv");
    const Uuid jumper = Uuid::random();

    const JumpFileEntry entry = JumpFileEntry::make(track, jumper);
    EXPECT_EQ(entry.url, track);
    EXPECT_EQ(entry.id(), track);
    EXPECT_EQ(entry.name, "Sunset load");
    EXPECT_EQ(entry.jumpDate, (Instant{1519485824200000}));
    EXPECT_EQ(entry.freefallDate, (Instant{1519485824400000}));
    EXPECT_EQ(entry.jumperID, jumper);

    const JumpFileEntry folderEntry = JumpFileEntry::make((folder.path() / "x.csv").string(), jumper);
    EXPECT_EQ(folderEntry.name, "x");
    EXPECT_FALSE(folderEntry.jumpDate || folderEntry.freefallDate);
}

TEST(JumpFileEntry, IsIdentifiedByItsLocationAsWritten) {
    const JumpFileEntry entry{"/jumps/a.csv", "a", Instant{1}, Instant{2}, Uuid::random()};
    const JumpFileEntry rescanned{"/jumps/a.csv", "renamed", {}, {}, Uuid::random()};
    const JumpFileEntry sameFileOtherText{"/jumps/./a.csv", "a", Instant{1}, Instant{2}, entry.jumperID};

    EXPECT_EQ(entry, rescanned);
    EXPECT_EQ(std::hash<JumpFileEntry>{}(entry), std::hash<JumpFileEntry>{}(rescanned));
    EXPECT_NE(entry, sameFileOtherText);
    EXPECT_EQ((std::unordered_set<JumpFileEntry>{entry, rescanned, sameFileOtherText}.size()), 2u);
}

} // namespace korvanta
