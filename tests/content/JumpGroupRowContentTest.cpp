#include "content/JumpGroupRowContent.h"

#include "IcuLocales.h"
#include "Instants.h"
#include "JumpGroups.h"
#include "QtPrinters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

using testing::at;
using ::testing::ElementsAre;
using testing::fileOf;
using testing::fixedZone;
using testing::groupOf;

constexpr Color white{255, 255, 255};
constexpr Color yellow{255, 204, 0};
constexpr Color cyan{50, 173, 230};

class JumpGroupRowContentTest : public ::testing::Test {
protected:
    const DateTexts texts{QLocale("en_US"), fixedZone()};
    const Instant jumpDate = at(2026, 6, 2, 14, 5, fixedZone());
    const Instant now = at(2026, 6, 4, 9, 0, fixedZone());
    const Jumper me{Uuid::random(), "me", "/me", white};
    const Jumper anna{Uuid::random(), "anna", "/anna", yellow};
    const Jumper ben{Uuid::random(), "ben", "/ben", cyan};
};

TEST_F(JumpGroupRowContentTest, DatedJumpWithoutCompanions) {
    const auto content = jumpGroupRowContent(groupOf("exit 12", jumpDate), {me, anna}, now, texts);
    EXPECT_EQ(content.title, "Jun 2, 2026, 2:05 PM");
    EXPECT_THAT(content.captionParts, ElementsAre("exit 12", "\u00B7", "1 day ago"));
    EXPECT_TRUE(content.companionDots.empty());
}

TEST_F(JumpGroupRowContentTest, TheRelativeTimeSpeaksTheLanguageOfTheDates) {
    if (!testing::icuHasLanguage("de")) GTEST_SKIP() << "ICU has no German data";
    const DateTexts german{QLocale("de_DE"), fixedZone()};
    const auto content = jumpGroupRowContent(groupOf("exit 12", jumpDate), {me}, now, german);
    EXPECT_EQ(content.title, "2. Juni 2026, 14:05");
    EXPECT_THAT(content.captionParts, ElementsAre("exit 12", "\u00B7", "vor 1 Tag"));
}

TEST_F(JumpGroupRowContentTest, CompanionsAddASeparatorAndTheirColoursInGroupOrder) {
    const auto group = groupOf("exit 12", jumpDate,
                               {fileOf("ben's", jumpDate, ben.id), fileOf("anna's", jumpDate, anna.id)});
    const auto content = jumpGroupRowContent(group, {me, anna, ben}, now, texts);
    EXPECT_THAT(content.captionParts, ElementsAre("exit 12", "\u00B7", "1 day ago", "\u00B7"));
    EXPECT_THAT(content.companionDots, ElementsAre(cyan, yellow));
}

TEST_F(JumpGroupRowContentTest, RemovedCompanionDrawsNoDotButKeepsTheSeparator) {
    // Ben's folder was removed while the jump list was still the old one.
    const auto group = groupOf("exit 12", jumpDate,
                               {fileOf("anna's", jumpDate, anna.id), fileOf("ben's", jumpDate, ben.id)});
    const auto content = jumpGroupRowContent(group, {me, anna}, now, texts);
    EXPECT_EQ(content.captionParts.last(), "\u00B7");
    EXPECT_THAT(content.companionDots, ElementsAre(yellow));

    const auto alone =
        jumpGroupRowContent(groupOf("x", jumpDate, {fileOf("ben's", jumpDate, ben.id)}), {me}, now, texts);
    EXPECT_EQ(alone.captionParts.size(), 4);
    EXPECT_TRUE(alone.companionDots.empty());
}

TEST_F(JumpGroupRowContentTest, UndatedJumpShowsOnlyItsName) {
    const auto group = groupOf("broken file", std::nullopt, {fileOf("anna's", std::nullopt, anna.id)});
    EXPECT_EQ(jumpGroupRowContent(group, {me, anna}, now, texts),
              (JumpGroupRowContent{"broken file", {}, {}}));
}

} // namespace
} // namespace korvanta
