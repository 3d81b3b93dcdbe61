#include "overview/OverviewStatistics.h"

#include <algorithm>

namespace korvanta {

std::vector<DatedGroup> datedGroups(const std::vector<JumpGroup> &jumpGroups,
                                    const OverviewCalendar &calendar) {
    std::vector<DatedGroup> dated;
    dated.reserve(jumpGroups.size());
    for (const JumpGroup &group : jumpGroups)
        if (group.jumpDate) dated.push_back({&group, *group.jumpDate, calendar.day(*group.jumpDate)});
    return dated;
}

std::optional<Instant> cutoffDate(OverviewTimeRange range, Instant now, const OverviewCalendar &calendar) {
    switch (range) {
    case OverviewTimeRange::threeMonths:
        return calendar.addingMonths(now, -3);
    case OverviewTimeRange::sixMonths:
        return calendar.addingMonths(now, -6);
    case OverviewTimeRange::oneYear:
        return calendar.addingMonths(now, -12);
    case OverviewTimeRange::all:
        break;
    }
    return std::nullopt;
}

std::vector<DatedGroup> visibleDatedGroups(const std::vector<DatedGroup> &dated,
                                           std::optional<Instant> cutoff) {
    if (!cutoff) return dated;
    std::vector<DatedGroup> visible;
    std::copy_if(dated.begin(), dated.end(), std::back_inserter(visible),
                 [&](const DatedGroup &pair) { return pair.date >= *cutoff; });
    return visible;
}

JumpsPerDay jumpsPerDay(const std::vector<DatedGroup> &visible) {
    JumpsPerDay counts;
    for (const DatedGroup &pair : visible) ++counts[pair.day];
    return counts;
}

std::optional<Instant> lastJumpDate(const std::vector<DatedGroup> &dated) {
    const auto latest = std::max_element(
        dated.begin(), dated.end(), [](const DatedGroup &a, const DatedGroup &b) { return a.date < b.date; });
    if (latest == dated.end()) return std::nullopt;
    return latest->date;
}

int jumpCount(const std::vector<DatedGroup> &dated, CalendarUnit unit, Instant now,
              const OverviewCalendar &calendar) {
    // Now's week or month as a range of days [first, end), so that each group costs two comparisons.
    const QDate today = calendar.day(now);
    QDate first;
    QDate end;
    switch (unit) {
    case CalendarUnit::weekOfYear:
        first = calendar.weekStart(today);
        end = first.addDays(7);
        break;
    case CalendarUnit::month:
        first = QDate(today.year(), today.month(), 1);
        end = first.addMonths(1);
        break;
    }
    return static_cast<int>(std::count_if(dated.begin(), dated.end(), [&](const DatedGroup &pair) {
        return pair.day >= first && pair.day < end;
    }));
}

} // namespace korvanta
