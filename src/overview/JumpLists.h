#pragma once

#include "core/JumpGroup.h"
#include "overview/DatedGroup.h"
#include "overview/OverviewCalendar.h"
#include "track/Instant.h"

#include <optional>
#include <vector>

namespace korvanta {

// True when a's jump date is later than b's; an undated group counts as older than any dated one.
bool newerFirst(const JumpGroup &a, const JumpGroup &b);

// The groups dated on the selected day, whatever the time range, newest first; equal dates keep the jump
// list's order. Empty without a selected day.
std::vector<JumpGroup> selectedDayGroups(const std::vector<DatedGroup> &dated,
                                         std::optional<Instant> selectedDay,
                                         const OverviewCalendar &calendar);

// The three newest groups, dated or not; equal dates keep the jump list's order and undated groups come last.
std::vector<JumpGroup> recentGroups(const std::vector<JumpGroup> &jumpGroups);

} // namespace korvanta
