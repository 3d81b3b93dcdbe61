#include "overview/OverviewFigures.h"

#include "overview/JumpLists.h"
#include "overview/Streaks.h"

namespace korvanta {

OverviewFigures overviewFigures(const std::vector<JumpGroup> &jumpGroups, OverviewTimeRange range,
                                std::optional<Instant> selectedDay, Instant now,
                                const OverviewCalendar &calendar) {
    const std::vector<DatedGroup> dated = datedGroups(jumpGroups, calendar);
    const std::vector<DatedGroup> visible = visibleDatedGroups(dated, cutoffDate(range, now, calendar));
    return {
        .keyFigures =
            {
                .lastJumpDate = lastJumpDate(dated),
                .thisWeek = jumpCount(dated, CalendarUnit::weekOfYear, now, calendar),
                .thisMonth = jumpCount(dated, CalendarUnit::month, now, calendar),
                .streaks = streaks(dated),
                .visibleJumps = static_cast<int>(visible.size()),
            },
        .jumpsPerDay = jumpsPerDay(visible),
        .monthlyStats = monthlyStats(visible),
        .selectedDayGroups = selectedDayGroups(dated, selectedDay, calendar),
        .recentGroups = recentGroups(jumpGroups),
    };
}

} // namespace korvanta
