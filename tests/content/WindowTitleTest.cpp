#include "content/WindowTitle.h"

#include "JumpGroups.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace korvanta {
namespace {

JumpTrack trackOf(const std::string &fileName) {
    return JumpTrack(Uuid::random(), "me", {}, FlySightFile{Uuid::random(), fileName, {}}, {}, std::nullopt,
                     {});
}

TEST(WindowTitle, PageTitleThenTheAppOrTheAppAlone) {
    const std::vector<JumpGroup> groups{testing::groupOf("a", std::nullopt)};
    const std::vector<JumpTrack> tracks{trackOf("2026-06-02-14-00.csv"), trackOf("buddy.csv")};

    EXPECT_EQ(windowTitle(DetailPage::Overview, groups, tracks), u"Overview \u2014 Korvanta");
    EXPECT_EQ(windowTitle(DetailPage::JumpDetail, groups, tracks), u"2026-06-02-14-00.csv \u2014 Korvanta");
    // An overview without jumps and a jump page without tracks have no title of their own.
    EXPECT_EQ(windowTitle(DetailPage::Overview, {}, tracks), u"Korvanta");
    EXPECT_EQ(windowTitle(DetailPage::JumpDetail, groups, {}), u"Korvanta");
    for (DetailPage page : {DetailPage::Welcome, DetailPage::LoadingJumps, DetailPage::Loading})
        EXPECT_EQ(windowTitle(page, groups, tracks), u"Korvanta");
}

} // namespace
} // namespace korvanta
