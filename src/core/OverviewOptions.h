#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace korvanta {

// The overview page's two views and its time ranges; the raw texts are identifier and picker label.
enum class OverviewMode { heatmap, stats };

inline constexpr std::array<OverviewMode, 2> allOverviewModes{OverviewMode::heatmap, OverviewMode::stats};

enum class OverviewTimeRange { threeMonths, sixMonths, oneYear, all };

inline constexpr std::array<OverviewTimeRange, 4> allOverviewTimeRanges{
    OverviewTimeRange::threeMonths, OverviewTimeRange::sixMonths, OverviewTimeRange::oneYear,
    OverviewTimeRange::all};

// "Heatmap", "Stats".
std::string_view rawText(OverviewMode mode);
// "3M", "6M", "1Y", "All".
std::string_view rawText(OverviewTimeRange range);

// The case whose raw text equals `text` exactly; none otherwise.
std::optional<OverviewMode> overviewModeFromRawText(std::string_view text);
std::optional<OverviewTimeRange> overviewTimeRangeFromRawText(std::string_view text);

} // namespace korvanta
