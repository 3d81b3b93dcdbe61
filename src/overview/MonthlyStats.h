#pragma once

#include "overview/DatedGroup.h"

#include <QDate>
#include <vector>

namespace korvanta {

// One month of the monthly statistics.
struct MonthStat {
    QDate monthStart; // the month's first day
    int jumps = 0;
    // Jumps over the whole month's length in weeks, also for a month that is under way or that the time
    // range cuts short.
    double avgPerWeek = 0;

    QDate id() const { return monthStart; }

    friend bool operator==(const MonthStat &, const MonthStat &) = default;
};

QDate monthStart(const DatedGroup &pair);

// One row per month that holds a visible group, the latest month first.
std::vector<MonthStat> monthlyStats(const std::vector<DatedGroup> &visible);

} // namespace korvanta
