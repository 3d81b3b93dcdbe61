#pragma once

#include "core/SeriesKinds.h"

#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace korvanta {

// One checkable item of the "Data Series" menu; its label is also what it switches (a series' raw text,
// or "Altitude AGL").
struct MenuToggle {
    std::string label;
    bool isOn = false;

    friend bool operator==(const MenuToggle &, const MenuToggle &) = default;
};

struct MenuSection {
    std::string title;
    std::vector<MenuToggle> toggles;

    friend bool operator==(const MenuSection &, const MenuSection &) = default;
};

// "Data Series" with every series in declaration order, "Display" with "Altitude AGL", and, only for a jump
// of two or more tracks, "Distance" with every distance series.
std::vector<MenuSection> dataSeriesMenuSections(const std::set<DataSeries> &enabledSeries, bool useAGL,
                                                const std::set<DistanceSeries> &enabledDistanceSeries,
                                                std::size_t trackCount);

} // namespace korvanta
