#include "ModelFixture.h"
#include "model/JumperColors.h"
#include "model/SettingKeys.h"

#include <QSignalSpy>

namespace korvanta {

namespace {

constexpr Color white = jumperColors[0];
constexpr Color yellow = jumperColors[1];
constexpr Color cyan = jumperColors[2];
constexpr Color pink = jumperColors[3];

// Folders are only bookmarked and accessed here, never read: the paths need not exist.
const QString me = "/jumps/me";
const QString anna = "/jumps/anna";
const QString ben = "/jumps/ben";
const QString cleo = "/jumps/cleo";
const QString dan = "/jumps/dan";

class KorvantaModelFoldersTest : public ModelTest {
protected:
    std::vector<std::string> names() {
        std::vector<std::string> list;
        for (const Jumper &jumper : model().jumpers()) list.push_back(jumper.name);
        return list;
    }
    std::vector<Color> colors() {
        std::vector<Color> list;
        for (const Jumper &jumper : model().jumpers()) list.push_back(jumper.color);
        return list;
    }
    QList<QByteArray> storedCompanions() const {
        return *settings.value(settingKeys::companionBookmarks).toBytesList();
    }
    QList<QByteArray> bookmarksOf(const QStringList &folders) const {
        QList<QByteArray> list;
        for (const QString &folder : folders) list.append(bookmarkOf(folder));
        return list;
    }
    Uuid idOf(const std::string &name) {
        for (const Jumper &jumper : model().jumpers())
            if (jumper.name == name) return jumper.id;
        ADD_FAILURE() << "no jumper " << name;
        return {};
    }
};

} // namespace

TEST_F(KorvantaModelFoldersTest, RestoreLoadsTheUserThenEveryCompanionThatCanBeReadInPaletteOrder) {
    storeBookmarks(me, {anna, ben, cleo});
    access.missing.insert(ben);
    access.stale.insert(cleo);
    const int writesBefore = settings.writes().size();
    start().restoreSavedFolders();
    EXPECT_EQ(settings.writes().size(), writesBefore) << "a stale companion bookmark is used unchanged";

    EXPECT_EQ(names(), (std::vector<std::string>{"me", "anna", "cleo"}));
    EXPECT_EQ(colors(), (std::vector<Color>{white, yellow, cyan}));
    EXPECT_EQ(access.openAccesses(), (QStringList{anna, cleo, me}));
    EXPECT_EQ(model().jumperAccessingURLs().size(), 3u);
    EXPECT_EQ(storedCompanions(), bookmarksOf({anna, ben, cleo})) << "a skipped companion stays stored";
    EXPECT_TRUE(model().isLoading());
    EXPECT_EQ(executor.backgroundCount(), 1u) << "one rebuild";

    model().restoreSavedFolders(); // once a folder is loaded it does nothing
    EXPECT_EQ(model().jumpers().size(), 3u);
    EXPECT_EQ(executor.backgroundCount(), 1u);
}

TEST_F(KorvantaModelFoldersTest, RestoreSkipsACompanionNamingALoadedFolderOrRefusingAccess) {
    storeBookmarks(me, {"/jumps/./me", "/jumps/anna/../me/", anna, ben});
    access.refused.insert(anna);
    start().restoreSavedFolders();

    EXPECT_EQ(names(), (std::vector<std::string>{"me", "ben"}));
    EXPECT_EQ(colors(), (std::vector<Color>{white, yellow}));
    EXPECT_EQ(access.openAccesses(), (QStringList{ben, me}));
    EXPECT_EQ(storedCompanions().size(), 4);
}

TEST_F(KorvantaModelFoldersTest, RestoreRestoresNothingWithoutAReadableMainFolder) {
    const auto restoresNothing = [&](const char *why) {
        start().restoreSavedFolders();
        EXPECT_TRUE(model().jumpers().empty()) << why;
        EXPECT_EQ(executor.backgroundCount(), 0u) << why;
        EXPECT_EQ(access.startCount(), 0) << why;
    };
    restoresNothing("nothing stored");
    settings.setValue(settingKeys::directoryBookmark, SettingValue::fromTexts({"/jumps/me"}));
    restoresNothing("not a bookmark");
    storeBookmarks(me, {anna});
    access.missing.insert(me);
    restoresNothing("folder gone");
    access.missing.clear();
    access.refused.insert(me);
    start().restoreSavedFolders();
    EXPECT_TRUE(model().jumpers().empty());
    EXPECT_EQ(access.openAccesses(), QStringList()) << "a companion is not restored without its user";
}

TEST_F(KorvantaModelFoldersTest, AStaleMainBookmarkIsRenewedWhenPossible) {
    storeBookmarks(me, {});
    access.stale.insert(me);
    access.unbookmarkable.insert(me);
    int writesBefore = settings.writes().size();
    start().restoreSavedFolders();
    EXPECT_FALSE(settings.writes().mid(writesBefore).contains(settingKeys::directoryBookmark))
        << "no new bookmark could be made";
    EXPECT_EQ(names(), std::vector<std::string>{"me"}) << "restoring goes on";

    access.unbookmarkable.clear();
    writesBefore = settings.writes().size();
    start().restoreSavedFolders();
    EXPECT_EQ(settings.writes().mid(writesBefore).count(settingKeys::directoryBookmark), 1);
    EXPECT_EQ(settings.value(settingKeys::directoryBookmark).toBytes(), bookmarkOf(me));
}

TEST_F(KorvantaModelFoldersTest, OpenFolderReplacesEveryFolderAndKeepsTheStoredCompanions) {
    storeBookmarks(me, {anna});
    start().restoreSavedFolders();

    model().openFolder(ben);
    EXPECT_EQ(names(), std::vector<std::string>{"ben"});
    EXPECT_EQ(colors(), std::vector<Color>{white});
    EXPECT_EQ(access.openAccesses(), QStringList{ben});
    EXPECT_EQ(settings.value(settingKeys::directoryBookmark).toBytes(), bookmarkOf(ben));
    EXPECT_EQ(storedCompanions(), bookmarksOf({anna}));
    EXPECT_EQ(executor.backgroundCount(), 2u);
    EXPECT_EQ(access.unmatchedStops(), 0);

    model().openFolder(ben); // the same folder again runs the same steps
    EXPECT_EQ(access.openAccesses(), QStringList{ben});
}

TEST_F(KorvantaModelFoldersTest, OpenFolderOnAFolderThatMayNotBeReadChangesNothing) {
    storeBookmarks(me, {anna});
    start().restoreSavedFolders();
    const std::vector<Jumper> before = model().jumpers();
    QSignalSpy jumpersChanged(&model(), &KorvantaModel::jumpersChanged);
    const int writesBefore = settings.writes().size();

    access.refused.insert(ben);
    model().openFolder(ben);
    EXPECT_EQ(model().jumpers(), before);
    EXPECT_EQ(jumpersChanged.count(), 0);
    EXPECT_EQ(settings.writes().size(), writesBefore);
    EXPECT_EQ(settings.value(settingKeys::directoryBookmark).toBytes(), bookmarkOf(me));
    EXPECT_EQ(access.openAccesses(), (QStringList{anna, me}));
    EXPECT_EQ(executor.backgroundCount(), 1u) << "no rebuild";
}

TEST_F(KorvantaModelFoldersTest, AddCompanionAppendsItsBookmarkUnlessTheFolderIsLoadedOrRefused) {
    start().openFolder(me);
    model().addCompanionFolder(anna);
    EXPECT_EQ(storedCompanions(), bookmarksOf({anna}));
    EXPECT_EQ(colors(), (std::vector<Color>{white, yellow}));

    access.refused.insert(ben);
    for (const QString &unchanged : {QString("/jumps/anna/."), QString("/jumps/ben/../me"), ben}) {
        model().addCompanionFolder(unchanged);
        EXPECT_EQ(model().jumpers().size(), 2u) << unchanged.toStdString();
    }
    EXPECT_EQ(executor.backgroundCount(), 2u);

    access.unbookmarkable.insert(cleo);
    model().addCompanionFolder(cleo);
    EXPECT_EQ(names(), (std::vector<std::string>{"me", "anna", "cleo"}));
    EXPECT_EQ(storedCompanions(), bookmarksOf({anna})) << "loaded until the app quits";
}

TEST_F(KorvantaModelFoldersTest, AddCompanionWithNoFolderLoadedMakesTheUserButStoresOnlyACompanion) {
    start().addCompanionFolder(anna);
    EXPECT_EQ(colors(), std::vector<Color>{white});
    EXPECT_TRUE(settings.value(settingKeys::directoryBookmark).isAbsent());
    EXPECT_EQ(storedCompanions(), bookmarksOf({anna}));
}

TEST_F(KorvantaModelFoldersTest, ANewCompanionAfterARemovalTakesTheNextColourEvenIfInUse) {
    storeBookmarks(me, {anna, ben, cleo});
    start().restoreSavedFolders();
    EXPECT_EQ(colors(), (std::vector<Color>{white, yellow, cyan, pink}));

    model().removeCompanion(idOf("ben"));
    EXPECT_EQ(names(), (std::vector<std::string>{"me", "anna", "cleo"}));
    EXPECT_EQ(storedCompanions(), bookmarksOf({anna, cleo}));
    EXPECT_EQ(access.openAccesses(), (QStringList{anna, cleo, me}));

    model().addCompanionFolder(dan);
    EXPECT_EQ(colors(), (std::vector<Color>{white, yellow, pink, pink}));
    EXPECT_EQ(storedCompanions(), bookmarksOf({anna, cleo, dan}));
}

TEST_F(KorvantaModelFoldersTest, TheSeventhJumperTakesWhiteAgain) {
    start().openFolder(me);
    for (const char *name : {"a", "b", "c", "d", "e", "f"})
        model().addCompanionFolder(QString("/jumps/") + name);
    std::vector<Color> palette(jumperColors.begin(), jumperColors.end());
    palette.push_back(white);
    EXPECT_EQ(colors(), palette);
}

TEST_F(KorvantaModelFoldersTest, RemovingTheUserChangesNothingAnUnknownIdStillRewritesAndRebuilds) {
    storeBookmarks(me, {anna});
    start().restoreSavedFolders();
    const int writesBefore = settings.writes().size();

    model().removeCompanion(idOf("me"));
    EXPECT_EQ(model().jumpers().size(), 2u);
    EXPECT_EQ(settings.writes().size(), writesBefore);
    EXPECT_EQ(executor.backgroundCount(), 1u);

    model().removeCompanion(Uuid::random());
    EXPECT_EQ(model().jumpers().size(), 2u);
    EXPECT_EQ(settings.writes().mid(writesBefore), QStringList{settingKeys::companionBookmarks});
    EXPECT_EQ(executor.backgroundCount(), 2u);
}

// A folder on an unplugged disk must not be forgotten because another companion was removed.
TEST_F(KorvantaModelFoldersTest, RemovingACompanionKeepsTheBookmarksOfCompanionsNotRestored) {
    storeBookmarks(me, {anna, ben, cleo, dan});
    access.missing.insert(anna);
    access.refused.insert(dan);
    start().restoreSavedFolders();
    ASSERT_EQ(names(), (std::vector<std::string>{"me", "ben", "cleo"}));

    model().removeCompanion(idOf("ben"));
    EXPECT_EQ(storedCompanions(), bookmarksOf({anna, cleo, dan}));

    access.unbookmarkable.insert(cleo);
    model().removeCompanion(Uuid::random());
    EXPECT_EQ(storedCompanions(), bookmarksOf({anna, dan})) << "a companion without a bookmark is left out";
}

TEST_F(KorvantaModelFoldersTest, CloseFolderReleasesEveryFolderAndForgetsTheBookmarks) {
    storeBookmarks(me, {anna, ben});
    start().restoreSavedFolders();
    model().setActiveZoomMode(ZoomMode::canopy);
    const std::int64_t groupsRevision = model().jumpGroupsRevision();
    const std::int64_t loadRevision = model().loadRevision();

    model().closeFolder();
    EXPECT_TRUE(access.isBalanced());
    EXPECT_TRUE(model().jumpers().empty());
    EXPECT_TRUE(model().jumperAccessingURLs().empty());
    EXPECT_TRUE(settings.value(settingKeys::directoryBookmark).isAbsent());
    EXPECT_TRUE(settings.value(settingKeys::companionBookmarks).isAbsent());
    EXPECT_EQ(model().activeZoomMode(), ZoomMode::freefallAndCanopy);
    EXPECT_EQ(model().jumpGroupsRevision(), groupsRevision + 1);
    EXPECT_EQ(model().loadRevision(), loadRevision + 1);
    EXPECT_FALSE(model().isLoading());
    EXPECT_EQ(executor.backgroundCount(), 1u) << "no rebuild starts";

    model().restoreSavedFolders();
    EXPECT_TRUE(model().jumpers().empty()) << "nothing left to restore";
}

} // namespace korvanta
