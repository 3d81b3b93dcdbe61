#pragma once

#include "core/ChartPoints.h"
#include "core/Color.h"
#include "core/SeriesKinds.h"
#include "track/Uuid.h"

#include <string>

namespace korvanta {

// One companion's separation from the primary jumper, in display units. Every DistanceSeries has a list
// (possibly empty); a point's id is the primary track's sample index. Identified by `id`, no equality.
struct CompanionDistanceData {
    Uuid id; // the companion track's id
    std::string companionName;
    Color companionColor;
    PerDistanceSeries<ChartPoints> data;
};

} // namespace korvanta
