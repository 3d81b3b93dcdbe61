#include "content/DetailPage.h"

#include "JumpGroups.h"

#include <gtest/gtest.h>

namespace korvanta {
namespace {

TEST(DetailPage, ChosenFromSelectionLoadingAndTracks) {
    const SidebarSelection overview = SidebarSelection::overview();
    const SidebarSelection jump = SidebarSelection::jumpGroup(testing::groupOf("a", std::nullopt));
    struct Case {
        std::optional<SidebarSelection> selection;
        bool isLoading;
        bool hasTracks;
        DetailPage page;
    };
    const Case cases[] = {
        {std::nullopt, true, false, DetailPage::LoadingJumps},
        {std::nullopt, true, true, DetailPage::LoadingJumps},
        {std::nullopt, false, false, DetailPage::Welcome},
        {std::nullopt, false, true, DetailPage::Welcome},
        {overview, true, false, DetailPage::Overview},
        {overview, false, true, DetailPage::Overview},
        {jump, true, true, DetailPage::Loading},
        {jump, true, false, DetailPage::Loading},
        {jump, false, false, DetailPage::Welcome},
        {jump, false, true, DetailPage::JumpDetail},
    };
    for (const Case &c : cases)
        EXPECT_EQ(detailPage(c.selection, c.isLoading, c.hasTracks), c.page)
            << "selection " << (c.selection ? (c.selection->isOverview() ? "overview" : "jump") : "none")
            << ", loading " << c.isLoading << ", tracks " << c.hasTracks;
}

} // namespace
} // namespace korvanta
