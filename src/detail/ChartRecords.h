#pragma once

#include "core/ChartPoints.h"
#include "core/Color.h"

#include <cstdint>
#include <string>

namespace korvanta {

// What the chart stack hands a row: plain values, compared field by field.

// One visible track's points of one series.
struct TrackChartData {
    std::int64_t trackIndex = 0; // in the loaded tracks; 0 is the primary track
    Color color;                 // the primary colour for the primary track, else the jumper's
    std::string name;
    ChartPoints points; // in the visible window; may be empty
    bool isPrimary = false;

    friend bool operator==(const TrackChartData &, const TrackChartData &) = default;
};

struct HorizontalDistanceTrackData {
    std::int64_t trackIndex = 0;
    Color color;
    std::string name;
    ChartPoints traveled;
    ChartPoints fromExit;
    bool isPrimary = false;

    friend bool operator==(const HorizontalDistanceTrackData &,
                           const HorizontalDistanceTrackData &) = default;
};

// One companion's separation from the primary jumper in one distance series.
struct DistanceTrackData {
    std::string companionName;
    Color companionColor;
    ChartPoints points;

    friend bool operator==(const DistanceTrackData &, const DistanceTrackData &) = default;
};

// A vertical rule at a pitch or at the start of canopy flight.
struct ChartMarker {
    double seconds = 0;
    Color color;

    friend bool operator==(const ChartMarker &, const ChartMarker &) = default;
};

// One dot of the hover overlay; `id` is the position in the row's list (two per track in the
// horizontal-distance row).
struct HoverChartPoint {
    std::int64_t id = 0;
    double seconds = 0;
    double value = 0;
    Color color;

    friend bool operator==(const HoverChartPoint &, const HoverChartPoint &) = default;
};

// One hovered value in a row's header.
struct HoverReadout {
    Color color;
    std::string name;
    std::string value;

    friend bool operator==(const HoverReadout &, const HoverReadout &) = default;
};

// The colour at `opacity` times its own.
constexpr Color withOpacity(Color color, double opacity) {
    color.alpha = static_cast<std::uint8_t>(color.alpha * opacity + 0.5);
    return color;
}

} // namespace korvanta
