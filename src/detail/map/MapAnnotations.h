#pragma once

#include "core/Color.h"
#include "core/JumpRunLine.h"
#include "core/JumpTrack.h"
#include "detail/map/MapCamera.h"
#include "track/FlySightRecords.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvanta {

struct ScreenRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(const ScreenRect &, const ScreenRect &) = default;
};

// The arrow at the jump run's end points right before turning; it is turned clockwise by this many
// degrees so that it points along the line on screen: the bearing from start to end less 90 (north:
// −90, pointing up), plus the map's own turn.
double jumpRunArrowRotation(const MapLine &line, double mapRotation);

// The "Jump Run" label: its text with 4 points of padding left and right and 2 above and below. It sits
// above the line's start, its bottom centre on it; when that would leave the view, it stands on the
// first point of the line, from the start, where it fits inside the view, or failing that is pushed
// inside the view beside the line. None when the line does not cross the view.
std::optional<ScreenRect> jumpRunLabelRect(ScreenPoint start, ScreenPoint end, double textWidth,
                                           double textHeight, ViewportSize viewport);

// A marker drawn at a visible track's hovered sample.
struct HoveredAnnotation {
    std::size_t index = 0; // the track's place among the visible tracks
    Coordinate coordinate;
    Color color;      // the jumper's; white for an entry without a track
    std::string name; // "Me" for the lead track, else the jumper's name; empty without a track
};

// Whether a pill's name needs dark text: the colour is light enough that white on it is hard to read.
bool needsDarkText(const Color &color);

// One annotation per entry that holds a sample, in order.
std::vector<HoveredAnnotation> hoveredAnnotations(std::span<const std::optional<FlySightDataPoint>> points,
                                                  std::span<const JumpTrack *const> visibleTracks);

// The lead track's exit: the first sample of its first freefall phase, when that is one of its samples.
std::optional<Coordinate> exitMarkerCoordinate(const JumpTrack &track);
// Its landing: its last sample.
std::optional<Coordinate> landingMarkerCoordinate(const JumpTrack &track);

} // namespace korvanta
