#include "app/MenuBarState.h"

#include "QtPrinters.h"
#include "content/JumpGroups.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::jumpersNamed;

TEST(MenuBarState, WithoutAFolderOnlyOpenFolderActs) {
    const MenuBarState state = menuBarState({}, false);
    EXPECT_FALSE(state.isAddCompanionEnabled);
    EXPECT_FALSE(state.isRefreshEnabled);
    EXPECT_FALSE(state.isCloseFolderEnabled);
    EXPECT_FALSE(state.isJumpMenuEnabled);
    EXPECT_THAT(state.removeItems, IsEmpty());
}

TEST(MenuBarState, OneJumperEnablesTheFolderItemsWithoutRemoveItems) {
    const MenuBarState state = menuBarState(jumpersNamed({"me"}), false);
    EXPECT_TRUE(state.isAddCompanionEnabled);
    EXPECT_TRUE(state.isRefreshEnabled);
    EXPECT_TRUE(state.isCloseFolderEnabled);
    EXPECT_FALSE(state.isJumpMenuEnabled);
    EXPECT_THAT(state.removeItems, IsEmpty());
}

TEST(MenuBarState, ThreeJumpersOfferTheTwoCompanionsInOrderAndTracksEnableTheJumpMenu) {
    const std::vector<Jumper> three = jumpersNamed({"me", "Anna", "Ben"});
    const MenuBarState state = menuBarState(three, true);
    EXPECT_TRUE(state.isJumpMenuEnabled);
    EXPECT_THAT(state.removeItems, ElementsAre(CompanionRemoveItem{"Remove Anna", three[1].id},
                                               CompanionRemoveItem{"Remove Ben", three[2].id}));
    // Tracks stay loaded behind the overview after the folders are gone only until they are cleared.
    EXPECT_TRUE(menuBarState({}, true).isJumpMenuEnabled);
}

} // namespace
} // namespace korvanta
