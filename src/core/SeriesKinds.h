#pragma once

#include "core/EnumArray.h"

#include <array>
#include <optional>
#include <string_view>

namespace korvanta {

// The per-sample quantities of the series charts. The raw text is at once identifier, label and the
// persisted form.
enum class DataSeries { elevation, horizontalSpeed, verticalSpeed, totalSpeed, glideRatio, diveAngle };

inline constexpr std::array<DataSeries, 6> allDataSeries{
    DataSeries::elevation,  DataSeries::horizontalSpeed, DataSeries::verticalSpeed,
    DataSeries::totalSpeed, DataSeries::glideRatio,      DataSeries::diveAngle};

// The separations between the primary jumper and a companion.
enum class DistanceSeries { horizontalDistance, verticalDistance, totalDistance };

inline constexpr std::array<DistanceSeries, 3> allDistanceSeries{
    DistanceSeries::horizontalDistance, DistanceSeries::verticalDistance, DistanceSeries::totalDistance};

// "Elevation", "Horizontal Speed", ...
std::string_view rawText(DataSeries series);
// "Horizontal Distance", "Vertical Distance", "Total Distance".
std::string_view rawText(DistanceSeries series);

// The case whose raw text equals `text` exactly (case-sensitive, nothing trimmed); none otherwise.
std::optional<DataSeries> dataSeriesFromRawText(std::string_view text);
std::optional<DistanceSeries> distanceSeriesFromRawText(std::string_view text);

template <typename Value>
using PerDataSeries = EnumArray<DataSeries, Value, allDataSeries.size()>;
template <typename Value>
using PerDistanceSeries = EnumArray<DistanceSeries, Value, allDistanceSeries.size()>;

} // namespace korvanta
