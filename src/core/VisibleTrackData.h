#pragma once

#include "core/ChartPoints.h"
#include "core/ChartSeriesData.h"
#include "core/Color.h"
#include "track/Uuid.h"

#include <cstdint>
#include <string>

namespace korvanta {

// One visible track's chart series inside the display window. Every DataSeries has a list (possibly empty):
// the points of the track's chart data in the window, in their order, usually a slice sharing the full
// series' storage. Identified by `id`, no equality.
struct VisibleTrackData {
    Uuid id;                     // the track's id
    std::int64_t trackIndex = 0; // index in the loaded tracks; 0 is the primary track
    std::string jumperName;
    Color jumperColor;
    bool isPrimary = false; // trackIndex is 0
    ChartSeriesMap seriesData;
};

// One visible track's horizontal distances inside the display window. Identified by `id`, no equality.
struct VisibleHorizontalDistanceTrackData {
    Uuid id;
    std::int64_t trackIndex = 0;
    std::string jumperName;
    Color jumperColor;
    bool isPrimary = false; // trackIndex is 0
    ChartPoints traveled;
    ChartPoints fromExit;
};

} // namespace korvanta
