#include "content/FoldersMenu.h"

#include "JumpGroups.h"
#include "QtPrinters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::jumpersNamed;

TEST(FoldersMenu, RefreshNeedsAFolderAndOnlyCompanionsCanBeRemoved) {
    const FoldersMenu none = foldersMenu({});
    EXPECT_FALSE(none.isRefreshEnabled);
    EXPECT_THAT(none.removeItems, IsEmpty());

    const FoldersMenu one = foldersMenu(jumpersNamed({"me"}));
    EXPECT_TRUE(one.isRefreshEnabled);
    EXPECT_THAT(one.removeItems, IsEmpty());

    const std::vector<Jumper> three = jumpersNamed({"me", "Anna", "Ben"});
    EXPECT_THAT(foldersMenu(three).removeItems, ElementsAre(CompanionRemoveItem{"Remove Anna", three[1].id},
                                                            CompanionRemoveItem{"Remove Ben", three[2].id}));
}

} // namespace
} // namespace korvanta
