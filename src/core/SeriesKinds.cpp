#include "core/SeriesKinds.h"

#include "core/RawTextTable.h"

namespace korvanta {

namespace {

constexpr RawTextTable<DataSeries, 6> dataSeriesTexts{{{
    {DataSeries::elevation, "Elevation"},
    {DataSeries::horizontalSpeed, "Horizontal Speed"},
    {DataSeries::verticalSpeed, "Vertical Speed"},
    {DataSeries::totalSpeed, "Total Speed"},
    {DataSeries::glideRatio, "Glide Ratio"},
    {DataSeries::diveAngle, "Dive Angle"},
}}};

constexpr RawTextTable<DistanceSeries, 3> distanceSeriesTexts{{{
    {DistanceSeries::horizontalDistance, "Horizontal Distance"},
    {DistanceSeries::verticalDistance, "Vertical Distance"},
    {DistanceSeries::totalDistance, "Total Distance"},
}}};

} // namespace

std::string_view rawText(DataSeries series) {
    return dataSeriesTexts.text(series);
}
std::string_view rawText(DistanceSeries series) {
    return distanceSeriesTexts.text(series);
}

std::optional<DataSeries> dataSeriesFromRawText(std::string_view text) {
    return dataSeriesTexts.find(text);
}
std::optional<DistanceSeries> distanceSeriesFromRawText(std::string_view text) {
    return distanceSeriesTexts.find(text);
}

} // namespace korvanta
