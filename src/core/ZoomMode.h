#pragma once

#include "track/PhaseDetection.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace korvanta {

// The named zooms: each spans the time of a fixed set of phases.
enum class ZoomMode { freefall, canopy, freefallAndCanopy };

inline constexpr std::array<ZoomMode, 3> allZoomModes{ZoomMode::freefall, ZoomMode::canopy,
                                                      ZoomMode::freefallAndCanopy};

namespace zoomModeDetail {
inline constexpr std::array<JumpPhase, 2> freefallPhases{JumpPhase::freefall, JumpPhase::deployment};
inline constexpr std::array<JumpPhase, 1> canopyPhases{JumpPhase::canopy};
inline constexpr std::array<JumpPhase, 3> freefallAndCanopyPhases{JumpPhase::freefall, JumpPhase::deployment,
                                                                  JumpPhase::canopy};
} // namespace zoomModeDetail

// The phases a mode covers. Freefall includes deployment: a freefall zoom runs from exit to the start of
// canopy flight.
constexpr std::span<const JumpPhase> zoomPhases(ZoomMode mode) {
    switch (mode) {
    case ZoomMode::freefall:
        return zoomModeDetail::freefallPhases;
    case ZoomMode::canopy:
        return zoomModeDetail::canopyPhases;
    case ZoomMode::freefallAndCanopy:
        break;
    }
    return zoomModeDetail::freefallAndCanopyPhases;
}

constexpr bool zoomCovers(ZoomMode mode, JumpPhase phase) {
    return std::ranges::find(zoomPhases(mode), phase) != zoomPhases(mode).end();
}

// "Freefall", "Canopy", "FF+Canopy".
constexpr std::string_view toolbarLabel(ZoomMode mode) {
    switch (mode) {
    case ZoomMode::freefall:
        return "Freefall";
    case ZoomMode::canopy:
        return "Canopy";
    case ZoomMode::freefallAndCanopy:
        break;
    }
    return "FF+Canopy";
}

} // namespace korvanta
