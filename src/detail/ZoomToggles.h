#pragma once

#include "core/JumpTrack.h"
#include "core/ZoomMode.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace korvanta {

// The buttons of the toolbar's zoom group, in their order.
enum class ZoomToggle { all, freefallAndCanopy, freefall, canopy };

struct ZoomToggleButton {
    ZoomToggle toggle = ZoomToggle::all;
    std::string_view label; // "All", "FF+Canopy", "Freefall", "Canopy"
    bool isOn = false;

    friend bool operator==(const ZoomToggleButton &, const ZoomToggleButton &) = default;
};

// The named zoom a button stands for; none for "All".
std::optional<ZoomMode> zoomModeOf(ZoomToggle toggle);

// The zoom group as the first track's phases allow it (that track hidden or not): empty without tracks or
// when the first has no phase range; else "All", then "FF+Canopy" and "Freefall" with a freefall range, then
// "Canopy" with a canopy range. A button is on while the model's named zoom is its own ("All": none).
std::vector<ZoomToggleButton> zoomToggleButtons(std::span<const JumpTrack> tracks,
                                                std::optional<ZoomMode> activeZoomMode);

// What pressing a button asks for: the mode to set and apply, or none to reset the zoom. Pressing a button
// that is on switches it off, and "All" resets in every state.
std::optional<ZoomMode> zoomModeAfterPressing(ZoomToggle toggle, std::optional<ZoomMode> activeZoomMode);

} // namespace korvanta
