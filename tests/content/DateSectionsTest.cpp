#include "content/DateSections.h"

#include "Instants.h"
#include "JumpGroups.h"
#include "QtPrinters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

using testing::at;
using ::testing::ElementsAre;
using testing::fixedZone;
using testing::groupOf;
using testing::namesBySection;

std::vector<QString> keysOf(const std::vector<DateSection> &sections) {
    std::vector<QString> keys;
    for (const DateSection &section : sections) {
        EXPECT_EQ(section.label, section.date);
        keys.push_back(section.date);
    }
    return keys;
}

class DateSectionsTest : public ::testing::Test {
protected:
    const DateTexts texts{QLocale("en_US"), fixedZone()};
};

TEST_F(DateSectionsTest, LaterDayFirstAndRowsInListOrder) {
    const auto sections = dateSections({groupOf("14h", at(2026, 6, 2, 14, 0, fixedZone())),
                                        groupOf("10h", at(2026, 6, 2, 10, 0, fixedZone())),
                                        groupOf("day before", at(2026, 6, 1, 9, 0, fixedZone()))},
                                       std::nullopt, texts);
    EXPECT_THAT(keysOf(sections), ElementsAre("Jun 2, 2026", "Jun 1, 2026"));
    EXPECT_THAT(namesBySection(sections), ElementsAre(ElementsAre("14h", "10h"), ElementsAre("day before")));
}

TEST_F(DateSectionsTest, DaysAreThoseOfTheGivenZone) {
    // 23:59 and 00:01 five hours west of UTC are 04:59 and 05:01 of one UTC day.
    const std::vector groups{groupOf("late", at(2026, 6, 1, 23, 59, fixedZone())),
                             groupOf("early", at(2026, 6, 2, 0, 1, fixedZone()))};
    EXPECT_THAT(namesBySection(dateSections(groups, std::nullopt, texts)),
                ElementsAre(ElementsAre("early"), ElementsAre("late")));
    EXPECT_THAT(
        namesBySection(dateSections(groups, std::nullopt, DateTexts(QLocale("en_US"), QTimeZone::utc()))),
        ElementsAre(ElementsAre("late", "early")));
}

TEST_F(DateSectionsTest, UndatedJumpsShareOneLastSection) {
    const auto sections =
        dateSections({groupOf("undated 1", std::nullopt), groupOf("old", at(1999, 1, 1, 12, 0, fixedZone())),
                      groupOf("undated 2", std::nullopt), groupOf("new", at(2026, 1, 1, 12, 0, fixedZone()))},
                     std::nullopt, texts);
    EXPECT_THAT(keysOf(sections), ElementsAre("Jan 1, 2026", "Jan 1, 1999", "Unknown Date"));
    EXPECT_THAT(namesBySection(sections).back(), ElementsAre("undated 1", "undated 2"));
}

TEST_F(DateSectionsTest, DayFilterKeepsOnlyThatDaysDatedJumps) {
    const std::vector groups{groupOf("other day", at(2026, 6, 1, 12, 0, fixedZone())),
                             groupOf("undated", std::nullopt),
                             groupOf("morning", at(2026, 6, 2, 0, 1, fixedZone())),
                             groupOf("night", at(2026, 6, 2, 23, 59, fixedZone()))};
    const Instant selectedDay = at(2026, 6, 2, 0, 0, fixedZone());
    const auto sections = dateSections(groups, selectedDay, texts);
    EXPECT_THAT(keysOf(sections), ElementsAre("Jun 2, 2026"));
    EXPECT_THAT(namesBySection(sections), ElementsAre(ElementsAre("morning", "night")));

    EXPECT_TRUE(dateSections(groups, at(2026, 6, 3, 0, 0, fixedZone()), texts).empty());
}

TEST_F(DateSectionsTest, NoGroupsNoSections) {
    EXPECT_TRUE(dateSections({}, std::nullopt, texts).empty());
}

} // namespace
} // namespace korvanta
