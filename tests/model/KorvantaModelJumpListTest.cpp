#include "ModelFixture.h"

#include <QFile>
#include <QSignalSpy>

namespace korvanta {

namespace {

constexpr std::int64_t day = 24 * 3600;

// The user's folder holds two jumps a day apart; the companion's one file freefalls 10 s after the
// user's later jump.
class KorvantaModelJumpListTest : public ModelTest {
protected:
    KorvantaModelJumpListTest() {
        writeTrackFile(me + "/older.csv", -day);
        writeTrackFile(me + "/newer.csv");
        writeTrackFile(anna + "/anna.csv", 10);
    }

    std::vector<std::string> primaryNames() {
        std::vector<std::string> names;
        for (const JumpGroup &group : model().jumpGroups()) names.push_back(group.primaryEntry.name);
        return names;
    }
    const JumpGroup &group(const std::string &name) {
        for (const JumpGroup &candidate : model().jumpGroups())
            if (candidate.primaryEntry.name == name) return candidate;
        throw std::out_of_range(name);
    }
    void select(const JumpGroup &chosen) {
        const JumpGroup group = chosen;
        model().setSelectedGroup(group);
        model().setSidebarSelection(SidebarSelection::jumpGroup(group));
        model().loadGroup(group);
    }

    const QString me = makeFolder("me");
    const QString anna = makeFolder("anna");
};

} // namespace

TEST_F(KorvantaModelJumpListTest, ARebuildPublishesTheJumpsNewestFirstAndSelectsTheOverview) {
    start().openFolder(me);
    model().addCompanionFolder(anna);
    QSignalSpy groupsChanged(&model(), &KorvantaModel::jumpGroupsChanged);
    executor.runAll();

    EXPECT_EQ(primaryNames(), (std::vector<std::string>{"newer", "older"}));
    ASSERT_EQ(group("newer").companionEntries.size(), 1u);
    EXPECT_EQ(group("newer").companionEntries[0].name, "anna");
    EXPECT_TRUE(group("older").companionEntries.empty());
    EXPECT_EQ(groupsChanged.count(), 1) << "the first request's result was dropped";
    EXPECT_EQ(model().sidebarSelection(), SidebarSelection::overview());
    EXPECT_FALSE(model().isLoading());
}

TEST_F(KorvantaModelJumpListTest, OnlyTheLatestRequestIsPublishedWhicheverFinishesFirst) {
    start().openFolder(me);
    model().addCompanionFolder(anna);
    ASSERT_EQ(executor.backgroundCount(), 2u);

    executor.runBackground(1); // the newer request: with the companion
    executor.runMain();
    EXPECT_FALSE(model().isLoading());
    ASSERT_EQ(model().jumpGroups().size(), 2u);
    const std::vector<JumpGroup> published = model().jumpGroups();

    QSignalSpy groupsChanged(&model(), &KorvantaModel::jumpGroupsChanged);
    QSignalSpy loadingChanged(&model(), &KorvantaModel::isLoadingChanged);
    executor.runAll(); // the older one, without the companion, arrives late
    EXPECT_EQ(model().jumpGroups(), published);
    EXPECT_EQ(group("newer").companionEntries.size(), 1u);
    EXPECT_EQ(groupsChanged.count(), 0);
    EXPECT_EQ(loadingChanged.count(), 0);
}

TEST_F(KorvantaModelJumpListTest, AStaleEmptyResultNeverClearsANewerList) {
    start().reloadJumpGroups(); // no folder yet: an empty request
    model().openFolder(me);
    executor.runBackground(1);
    executor.runMain();
    ASSERT_EQ(model().jumpGroups().size(), 2u);

    executor.runAll();
    EXPECT_EQ(model().jumpGroups().size(), 2u);
    EXPECT_FALSE(model().isLoading());
}

TEST_F(KorvantaModelJumpListTest, AnEmptyRequestPublishesAnEmptyList) {
    start().reloadJumpGroups();
    EXPECT_TRUE(model().isLoading());
    executor.runAll();
    EXPECT_TRUE(model().jumpGroups().empty());
    EXPECT_FALSE(model().isLoading());
    EXPECT_FALSE(model().sidebarSelection()) << "the selection is not touched";
}

TEST_F(KorvantaModelJumpListTest, ARebuildReselectsTheShownJumpByItsFileAndReloadsIt) {
    start().openFolder(me);
    executor.runAll();
    select(group("newer"));
    executor.runAll();
    ASSERT_EQ(model().tracks().size(), 1u);
    const Uuid oldID = model().selectedGroup()->id;

    model().addCompanionFolder(anna);
    executor.runBackground();
    executor.runMain();
    ASSERT_TRUE(model().selectedGroup());
    EXPECT_NE(model().selectedGroup()->id, oldID);
    EXPECT_EQ(model().selectedGroup()->primaryEntry.name, "newer");
    EXPECT_EQ(model().sidebarSelection(), SidebarSelection::jumpGroup(*model().selectedGroup()));
    EXPECT_TRUE(model().isLoading()) << "reloading with the new companion";
    executor.runAll();
    EXPECT_EQ(model().tracks().size(), 2u);
}

// Groups compare by id alone: other contents under the same id are stored without a notification.
TEST_F(KorvantaModelJumpListTest, AGroupWithTheSameIdIsStoredSilently) {
    start().openFolder(me);
    executor.runAll();
    select(group("newer"));
    QSignalSpy selectedChanged(&model(), &KorvantaModel::selectedGroupChanged);
    QSignalSpy sidebarChanged(&model(), &KorvantaModel::sidebarSelectionChanged);

    JumpGroup changed = group("newer");
    changed.companionEntries.push_back(group("older").primaryEntry);
    model().setSelectedGroup(changed);
    model().setSidebarSelection(SidebarSelection::jumpGroup(changed));
    EXPECT_EQ(selectedChanged.count(), 0);
    EXPECT_EQ(sidebarChanged.count(), 0);
    EXPECT_EQ(model().selectedGroup()->companionEntries.size(), 1u) << "the new contents are stored";
}

TEST_F(KorvantaModelJumpListTest, BehindTheOverviewARebuildUpdatesTheSelectedGroupWithoutLoading) {
    start().openFolder(me);
    executor.runAll();
    model().setSelectedGroup(group("older"));
    const std::int64_t loadRevision = model().loadRevision();

    model().reloadJumpGroups();
    executor.runAll();
    EXPECT_EQ(model().selectedGroup(), group("older"));
    EXPECT_EQ(model().sidebarSelection(), SidebarSelection::overview());
    EXPECT_EQ(model().loadRevision(), loadRevision);
}

TEST_F(KorvantaModelJumpListTest, ARebuildAfterTheSelectedFileWasDeletedKeepsTheSelectionAndTracks) {
    start().openFolder(me);
    executor.runAll();
    select(group("older"));
    executor.runAll();
    const JumpGroup selected = *model().selectedGroup();

    ASSERT_TRUE(QFile::remove(me + "/older.csv"));
    model().reloadJumpGroups();
    executor.runAll();
    EXPECT_EQ(primaryNames(), std::vector<std::string>{"newer"});
    EXPECT_EQ(model().selectedGroup(), selected);
    EXPECT_EQ(model().sidebarSelection(), SidebarSelection::jumpGroup(selected));
    EXPECT_EQ(model().tracks().size(), 1u);
}

TEST_F(KorvantaModelJumpListTest, ARebuildStillRunningWhenTheFolderIsClosedIsDropped) {
    start().openFolder(me);
    model().closeFolder();
    executor.runAll();
    EXPECT_TRUE(model().jumpGroups().empty());
    EXPECT_FALSE(model().sidebarSelection());
    EXPECT_FALSE(model().isLoading());
    EXPECT_TRUE(access.isBalanced());
}

} // namespace korvanta
