#pragma once

#include "core/JumpGroup.h"
#include "core/OverviewOptions.h"
#include "overview/DatedGroup.h"
#include "overview/OverviewCalendar.h"
#include "track/Instant.h"

#include <QDate>
#include <map>
#include <optional>
#include <vector>

namespace korvanta {

// Day to number of jumps on it; days without a jump have no entry.
using JumpsPerDay = std::map<QDate, int>;

enum class CalendarUnit { weekOfYear, month };

// The groups that have a jump date, in the jump list's order.
std::vector<DatedGroup> datedGroups(const std::vector<JumpGroup> &jumpGroups,
                                    const OverviewCalendar &calendar);

// The earliest instant the range shows: now moved back by the range at the same time of day; none for
// "All" or when the calendar cannot move that far.
std::optional<Instant> cutoffDate(OverviewTimeRange range, Instant now, const OverviewCalendar &calendar);

// The groups dated at or after the cutoff, in order; all of them without a cutoff.
std::vector<DatedGroup> visibleDatedGroups(const std::vector<DatedGroup> &dated,
                                           std::optional<Instant> cutoff);

JumpsPerDay jumpsPerDay(const std::vector<DatedGroup> &visible);

std::optional<Instant> lastJumpDate(const std::vector<DatedGroup> &dated);

// The groups dated in the same calendar week (from the calendar's first weekday) or month as now.
int jumpCount(const std::vector<DatedGroup> &dated, CalendarUnit unit, Instant now,
              const OverviewCalendar &calendar);

} // namespace korvanta
