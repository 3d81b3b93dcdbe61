#pragma once

#include "overview/HeatmapGeometry.h"
#include "overview/OverviewCalendar.h"
#include "overview/OverviewStatistics.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace korvanta {

// One cell of the heatmap: a day and its jumps, 0 for a day without any.
struct HeatmapDay {
    QDate date;
    int count = 0;

    friend bool operator==(const HeatmapDay &, const HeatmapDay &) = default;
};

// One column: a calendar week from the calendar's first weekday, its days in order.
struct HeatmapWeek {
    QDate weekStart;
    std::array<HeatmapDay, 7> days;
};

// The abbreviated name of the month in which the week at `offset` starts.
struct MonthLabel {
    int offset = 0;
    QString label;

    friend bool operator==(const MonthLabel &, const MonthLabel &) = default;
};

// All that the heatmap draws, worked out once per evaluation and shared by the header, the labels, every
// column and every cell.
struct HeatmapGrid {
    std::vector<HeatmapWeek> weeks;
    std::vector<MonthLabel> monthLabels;
    // The weeks that start a new month (the first week among them); a separator stands before each.
    std::vector<int> monthStartWeeks;
    std::vector<int> weeklyCounts;
    int total = 0;
    int busiestDayCount = 0; // 0 without any jump
};

// Every week from the one holding the first jump day to the one holding the last, whole weeks, so the first
// and the last column also show days outside the jumps. Empty without jumps.
std::vector<HeatmapWeek> heatmapWeeks(const JumpsPerDay &jumpsPerDay, const OverviewCalendar &calendar);

// The first week and every week that starts in another month than the week before, so a month that
// begins in the middle of a week starts at the next column.
std::vector<int> monthStartWeeks(const std::vector<HeatmapWeek> &weeks);
// A label at each month start, naming the month of the week's first day.
std::vector<MonthLabel> monthLabels(const std::vector<HeatmapWeek> &weeks,
                                    const std::vector<int> &monthStartWeeks, const QLocale &locale);

std::vector<int> weeklyCounts(const std::vector<HeatmapWeek> &weeks);

HeatmapGrid heatmapGrid(const JumpsPerDay &jumpsPerDay, const OverviewCalendar &calendar,
                        const QLocale &locale);

// The cell that shows `day` (the selected day's outline goes there); none when the grid does not hold it.
std::optional<HeatmapCell> cellOfDay(const HeatmapGrid &grid, QDate day);

} // namespace korvanta
