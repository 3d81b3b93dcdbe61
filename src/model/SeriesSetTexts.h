#pragma once

#include "core/SeriesKinds.h"
#include "model/SettingValue.h"

#include <QStringList>
#include <optional>
#include <set>

namespace korvanta {

using DataSeriesSet = std::set<DataSeries>;
using DistanceSeriesSet = std::set<DistanceSeries>;

// The raw texts of a set's members, in declaration order: the stored form and the QML form of the set.
QStringList seriesTexts(const DataSeriesSet &series);
QStringList seriesTexts(const DistanceSeriesSet &series);

// The cases named by raw texts; texts that name no case are dropped.
DataSeriesSet dataSeriesFromTexts(const QStringList &texts);
DistanceSeriesSet distanceSeriesFromTexts(const QStringList &texts);

// A stored set: none when the setting is absent or is no list of texts (a value of the wrong kind counts
// as absent).
std::optional<DataSeriesSet> storedDataSeries(const SettingValue &value);
std::optional<DistanceSeriesSet> storedDistanceSeries(const SettingValue &value);

} // namespace korvanta
