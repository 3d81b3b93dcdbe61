#include "core/OverviewOptions.h"

#include "core/RawTextTable.h"

namespace korvanta {

namespace {

constexpr RawTextTable<OverviewMode, 2> modeTexts{{{
    {OverviewMode::heatmap, "Heatmap"},
    {OverviewMode::stats, "Stats"},
}}};

constexpr RawTextTable<OverviewTimeRange, 4> rangeTexts{{{
    {OverviewTimeRange::threeMonths, "3M"},
    {OverviewTimeRange::sixMonths, "6M"},
    {OverviewTimeRange::oneYear, "1Y"},
    {OverviewTimeRange::all, "All"},
}}};

} // namespace

std::string_view rawText(OverviewMode mode) {
    return modeTexts.text(mode);
}
std::string_view rawText(OverviewTimeRange range) {
    return rangeTexts.text(range);
}

std::optional<OverviewMode> overviewModeFromRawText(std::string_view text) {
    return modeTexts.find(text);
}
std::optional<OverviewTimeRange> overviewTimeRangeFromRawText(std::string_view text) {
    return rangeTexts.find(text);
}

} // namespace korvanta
