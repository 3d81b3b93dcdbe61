#include "overview/JumpLists.h"

#include "OverviewFixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace korvanta;
using namespace korvanta::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const Instant sameTime = at(2026, 4, 2, 10, 0, fixedZone());

// Equal dates and undated groups, interleaved, so that an unstable sort shows.
std::vector<JumpGroup> mixedGroups() {
    return {groupOf("undated 1", std::nullopt),
            groupOf("same 1", sameTime),
            groupOf("early", at(2026, 4, 2, 7, 0, fixedZone())),
            groupOf("undated 2", std::nullopt),
            groupOf("same 2", sameTime),
            groupOf("other day", at(2026, 4, 1, 10, 0, fixedZone())),
            groupOf("same 3", sameTime),
            groupOf("latest", at(2026, 4, 2, 18, 0, fixedZone()))};
}

} // namespace

TEST(JumpLists, RecentGroupsAreTheThreeNewestWithTiesInListOrder) {
    EXPECT_THAT(namesOf(recentGroups(mixedGroups())), ElementsAre("latest", "same 1", "same 2"));
    EXPECT_THAT(namesOf(recentGroups({groupOf("undated 1", std::nullopt), groupOf("undated 2", std::nullopt),
                                      groupOf("dated", sameTime)})),
                ElementsAre("dated", "undated 1", "undated 2"));
    EXPECT_THAT(namesOf(recentGroups({groupOf("only", std::nullopt)})), ElementsAre("only"));
    EXPECT_THAT(recentGroups({}), IsEmpty());
}

TEST(JumpLists, SelectedDayGroupsAreThatDaysDatedGroupsNewestFirst) {
    const std::vector<JumpGroup> groups = mixedGroups();
    const OverviewCalendar calendar = fixedCalendar();
    const std::vector<DatedGroup> dated = datedGroups(groups, calendar);
    const Instant selected = calendar.startOfDay(QDate(2026, 4, 2));
    EXPECT_THAT(namesOf(selectedDayGroups(dated, selected, calendar)),
                ElementsAre("latest", "same 1", "same 2", "same 3", "early"));
    EXPECT_THAT(selectedDayGroups(dated, std::nullopt, calendar), IsEmpty());
    EXPECT_THAT(selectedDayGroups(dated, calendar.startOfDay(QDate(2026, 4, 3)), calendar), IsEmpty());
}

// The selected day ignores the time range: the page passes all dated groups, not the visible ones.
TEST(JumpLists, SelectedDayOutsideTheRangeStillListsItsJumps) {
    const std::vector<JumpGroup> groups{groupOn(QDate(2020, 6, 1))};
    const OverviewCalendar calendar = fixedCalendar();
    const std::vector<DatedGroup> dated = datedGroups(groups, calendar);
    const Instant now = at(2026, 12, 18, 12, 0, fixedZone());
    ASSERT_THAT(visibleDatedGroups(dated, cutoffDate(OverviewTimeRange::threeMonths, now, calendar)),
                IsEmpty());
    EXPECT_THAT(namesOf(selectedDayGroups(dated, calendar.startOfDay(QDate(2020, 6, 1)), calendar)),
                ElementsAre(groups[0].primaryEntry.name));
}
