#pragma once

#include "core/Color.h"
#include "core/JumpTrack.h"
#include "track/Uuid.h"

#include <span>
#include <string>
#include <vector>

namespace korvanta {

// The page title: the primary track's file name as it is, hidden or not; empty without tracks.
std::string pageTitle(std::span<const JumpTrack> tracks);

// How a jumper is named on the statistics bars and the legend: "Me" for the primary track.
std::string jumperLabel(const JumpTrack &track, bool isPrimary);

struct LegendItem {
    Uuid id;
    std::string name;
    Color color;

    friend bool operator==(const LegendItem &, const LegendItem &) = default;
};

// The toolbar legend: one item per track, hidden ones included, for a jump of two or more tracks; empty
// otherwise.
std::vector<LegendItem> legendItems(std::span<const JumpTrack> tracks);

} // namespace korvanta
