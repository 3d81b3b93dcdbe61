#include "detail/StatsBarItems.h"

#include "core/ValueTexts.h"

namespace korvanta {

std::vector<StatItem> statItems(const std::optional<JumpStatistics> &statistics, bool useMetric) {
    if (!statistics) return {};
    const JumpStatistics &s = *statistics;
    return {
        {"Exit", formatAltitude(s.exitAltitude, useMetric)},
        {"Pitch", formatAltitude(s.pitchAltitude, useMetric)},
        {"Saddle", formatAltitude(s.deploymentAltitude, useMetric)},
        {"Freefall", formatDuration(s.freefallDuration)},
        {"Canopy", formatDuration(s.canopyDuration)},
        {"Max V.Spd", formatSpeed(s.maxFreefallSpeed, useMetric)},
        {"Max H.Spd", formatSpeed(s.maxHorizontalSpeed, useMetric)},
        {"Avg F.Spd", formatSpeed(s.avgFreefallSpeed, useMetric)},
        {"Deploy Spd", formatSpeed(s.deploymentSpeed, useMetric)},
    };
}

std::string statsBarTooltip(std::string_view jumperName, std::string_view fileName) {
    std::string text(jumperName);
    text += " \u2014 ";
    text += fileName;
    return text;
}

} // namespace korvanta
