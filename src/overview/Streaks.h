#pragma once

#include "overview/DatedGroup.h"

#include <vector>

namespace korvanta {

// Runs of consecutive jump days. The current run ends on the latest jump day, not on today, so it never
// drops to 0 while any group has a date.
struct Streaks {
    int current = 0;
    int best = 0;

    friend bool operator==(const Streaks &, const Streaks &) = default;
};

Streaks streaks(const std::vector<DatedGroup> &dated);

} // namespace korvanta
