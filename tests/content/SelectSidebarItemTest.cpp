#include "content/SelectSidebarItem.h"

#include "ContentFixture.h"
#include "model/KorvantaModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The model's notifications of the selection and of a load start, in the order they came.
class StepLog {
public:
    explicit StepLog(KorvantaModel &model) {
        QObject::connect(&model, &KorvantaModel::selectedGroupChanged, &context_,
                         [this] { steps.push_back("selectedGroup"); });
        QObject::connect(&model, &KorvantaModel::sidebarSelectionChanged, &context_,
                         [this] { steps.push_back("sidebarSelection"); });
        QObject::connect(&model, &KorvantaModel::loadRevisionChanged, &context_,
                         [this] { steps.push_back("load"); });
    }
    std::vector<std::string> steps;

private:
    QObject context_;
};

class SelectSidebarItemTest : public ::testing::Test {
protected:
    void SetUp() override { fixture.openJumps(); }
    KorvantaModel &model() { return fixture.model(); }

    testing::ContentFixture fixture;
};

TEST_F(SelectSidebarItemTest, AJumpIsSelectedThenShownThenLoadedEvenWhenSelectedAlready) {
    const JumpGroup group = model().jumpGroups()[1];
    StepLog log(model());
    selectSidebarItem(model(), SidebarSelection::jumpGroup(group));
    EXPECT_THAT(log.steps, ElementsAre("selectedGroup", "sidebarSelection", "load"));
    EXPECT_EQ(model().selectedGroup(), group);

    log.steps.clear();
    selectSidebarItem(model(), SidebarSelection::jumpGroup(group));
    EXPECT_THAT(log.steps, ElementsAre("load"));
}

TEST_F(SelectSidebarItemTest, TheOverviewIsShownThenTheGroupClearedAndTheTracksStay) {
    selectSidebarItem(model(), SidebarSelection::jumpGroup(model().jumpGroups()[0]));
    fixture.executor.runAll();
    ASSERT_FALSE(model().tracks().empty());
    const std::int64_t loads = model().loadRevision();

    StepLog log(model());
    selectSidebarItem(model(), SidebarSelection::overview());
    EXPECT_THAT(log.steps, ElementsAre("sidebarSelection", "selectedGroup"));
    EXPECT_EQ(model().loadRevision(), loads);
    EXPECT_FALSE(model().tracks().empty());
}

TEST_F(SelectSidebarItemTest, DeselectingChangesNothing) {
    StepLog log(model());
    selectSidebarItem(model(), std::nullopt);
    EXPECT_THAT(log.steps, IsEmpty());
    EXPECT_EQ(model().sidebarSelection(), SidebarSelection::overview());
}

TEST(RefreshJumpList, RebuildsOnlyWhileAFolderIsLoaded) {
    testing::ContentFixture fixture;
    refreshJumpList(fixture.model());
    EXPECT_EQ(fixture.model().jumpGroupsRevision(), 0);

    fixture.openJumps();
    const std::int64_t revision = fixture.model().jumpGroupsRevision();
    refreshJumpList(fixture.model());
    EXPECT_EQ(fixture.model().jumpGroupsRevision(), revision + 1);
}

} // namespace
} // namespace korvanta
