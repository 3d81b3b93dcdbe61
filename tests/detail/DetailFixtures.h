#pragma once

#include "core/ChartPoints.h"
#include "core/JumpTrack.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace korvanta::testing {

// A track of `count` samples 1 s apart from `firstSecond`, with the given phases and statistics.
inline JumpTrack detailTrack(std::vector<JumpPhaseRange> phases,
                             std::optional<JumpStatistics> statistics = {}, std::size_t count = 100,
                             double firstSecond = 0, std::string name = "Jumper", Color color = {255, 0, 0}) {
    std::vector<double> elapsed;
    for (std::size_t i = 0; i < count; ++i) elapsed.push_back(firstSecond + static_cast<double>(i));
    std::string fileName = name + ".csv";
    return JumpTrack(Uuid::random(), std::move(name), color,
                     FlySightFile{Uuid::random(), std::move(fileName), std::vector<FlySightDataPoint>(count)},
                     std::move(phases), std::move(statistics), std::move(elapsed));
}

inline JumpPhaseRange phaseRange(JumpPhase phase, std::ptrdiff_t start, std::ptrdiff_t end) {
    return {Uuid::random(), phase, start, end};
}

// Points at the given seconds, each valued ten times its second.
inline ChartPoints pointsAt(std::initializer_list<double> seconds) {
    std::vector<ChartPoint> points;
    for (double s : seconds) points.push_back({static_cast<std::int64_t>(points.size()), s, s * 10});
    return ChartPoints(std::move(points));
}

} // namespace korvanta::testing
