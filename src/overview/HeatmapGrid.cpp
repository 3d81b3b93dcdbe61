#include "overview/HeatmapGrid.h"

#include "overview/OverviewTexts.h"

#include <algorithm>
#include <numeric>

namespace korvanta {

std::vector<HeatmapWeek> heatmapWeeks(const JumpsPerDay &jumpsPerDay, const OverviewCalendar &calendar) {
    std::vector<HeatmapWeek> weeks;
    if (jumpsPerDay.empty()) return weeks;
    const QDate endWeek = calendar.weekStart(jumpsPerDay.rbegin()->first);
    // The days come in ascending order, so one pass over the map finds every count.
    auto next = jumpsPerDay.begin();
    for (QDate cursor = calendar.weekStart(jumpsPerDay.begin()->first); cursor <= endWeek;
         cursor = cursor.addDays(7)) {
        HeatmapWeek &week = weeks.emplace_back(HeatmapWeek{cursor, {}});
        for (int i = 0; i < 7; ++i) {
            const QDate day = cursor.addDays(i);
            const bool hasJumps = next != jumpsPerDay.end() && next->first == day;
            week.days[i] = {day, hasJumps ? next->second : 0};
            if (hasJumps) ++next;
        }
    }
    return weeks;
}

std::vector<int> monthStartWeeks(const std::vector<HeatmapWeek> &weeks) {
    std::vector<int> starts;
    for (int index = 0; index < static_cast<int>(weeks.size()); ++index)
        if (index == 0 || weeks[index].weekStart.month() != weeks[index - 1].weekStart.month())
            starts.push_back(index);
    return starts;
}

std::vector<MonthLabel> monthLabels(const std::vector<HeatmapWeek> &weeks,
                                    const std::vector<int> &monthStartWeeks, const QLocale &locale) {
    std::vector<MonthLabel> labels;
    labels.reserve(monthStartWeeks.size());
    for (int index : monthStartWeeks)
        labels.push_back({index, shortMonthText(weeks[index].weekStart, locale)});
    return labels;
}

std::vector<int> weeklyCounts(const std::vector<HeatmapWeek> &weeks) {
    std::vector<int> counts;
    counts.reserve(weeks.size());
    for (const HeatmapWeek &week : weeks)
        counts.push_back(std::accumulate(week.days.begin(), week.days.end(), 0,
                                         [](int sum, const HeatmapDay &day) { return sum + day.count; }));
    return counts;
}

HeatmapGrid heatmapGrid(const JumpsPerDay &jumpsPerDay, const OverviewCalendar &calendar,
                        const QLocale &locale) {
    HeatmapGrid grid;
    grid.weeks = heatmapWeeks(jumpsPerDay, calendar);
    grid.monthStartWeeks = monthStartWeeks(grid.weeks);
    grid.monthLabels = monthLabels(grid.weeks, grid.monthStartWeeks, locale);
    grid.weeklyCounts = weeklyCounts(grid.weeks);
    for (const auto &[day, count] : jumpsPerDay) {
        grid.total += count;
        grid.busiestDayCount = std::max(grid.busiestDayCount, count);
    }
    return grid;
}

std::optional<HeatmapCell> cellOfDay(const HeatmapGrid &grid, QDate day) {
    if (grid.weeks.empty() || !day.isValid()) return std::nullopt;
    const qint64 offset = grid.weeks.front().weekStart.daysTo(day);
    if (offset < 0 || offset >= static_cast<qint64>(grid.weeks.size()) * 7) return std::nullopt;
    return HeatmapCell{static_cast<int>(offset / 7), static_cast<int>(offset % 7)};
}

} // namespace korvanta
