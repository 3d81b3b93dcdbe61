#pragma once

#include "track/JumpStatistics.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvanta {

struct StatItem {
    std::string_view label;
    std::string value;

    friend bool operator==(const StatItem &, const StatItem &) = default;
};

// The nine figures of a statistics bar in their order, in the chosen units; the altitudes above mean sea
// level whatever the altitude reference. None without statistics.
std::vector<StatItem> statItems(const std::optional<JumpStatistics> &statistics, bool useMetric);

// The name button's tooltip: the jumper's own name (also on the primary bar, which reads "Me"), an em dash,
// the file name.
std::string statsBarTooltip(std::string_view jumperName, std::string_view fileName);

} // namespace korvanta
