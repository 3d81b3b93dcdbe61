#pragma once

#include "core/JumpGroup.h"
#include "core/OverviewOptions.h"
#include "overview/KpiItems.h"
#include "overview/MonthlyStats.h"
#include "overview/OverviewCalendar.h"
#include "overview/OverviewStatistics.h"
#include "track/Instant.h"

#include <optional>
#include <vector>

namespace korvanta {

// Everything the overview page shows, for one evaluation.
struct OverviewFigures {
    KeyFigures keyFigures;
    JumpsPerDay jumpsPerDay;
    std::vector<MonthStat> monthlyStats;
    std::vector<JumpGroup> selectedDayGroups;
    std::vector<JumpGroup> recentGroups;
};

// The dated and the visible groups are worked out once and shared by all figures; `now` is the one instant
// that the cutoff and the week and month counts read.
OverviewFigures overviewFigures(const std::vector<JumpGroup> &jumpGroups, OverviewTimeRange range,
                                std::optional<Instant> selectedDay, Instant now,
                                const OverviewCalendar &calendar);

} // namespace korvanta
