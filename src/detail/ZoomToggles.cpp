#include "detail/ZoomToggles.h"

#include <algorithm>

namespace korvanta {
namespace {

bool hasPhase(const JumpTrack &track, JumpPhase phase) {
    return std::ranges::any_of(track.phases(),
                               [&](const JumpPhaseRange &range) { return range.phase == phase; });
}

ZoomToggleButton buttonOf(ZoomToggle toggle, std::optional<ZoomMode> activeZoomMode) {
    const std::optional<ZoomMode> mode = zoomModeOf(toggle);
    return {toggle, mode ? toolbarLabel(*mode) : std::string_view("All"), mode == activeZoomMode};
}

} // namespace

std::optional<ZoomMode> zoomModeOf(ZoomToggle toggle) {
    switch (toggle) {
    case ZoomToggle::all:
        return std::nullopt;
    case ZoomToggle::freefallAndCanopy:
        return ZoomMode::freefallAndCanopy;
    case ZoomToggle::freefall:
        return ZoomMode::freefall;
    case ZoomToggle::canopy:
        break;
    }
    return ZoomMode::canopy;
}

std::vector<ZoomToggleButton> zoomToggleButtons(std::span<const JumpTrack> tracks,
                                                std::optional<ZoomMode> activeZoomMode) {
    if (tracks.empty() || tracks.front().phases().empty()) return {};
    const JumpTrack &first = tracks.front();
    std::vector<ZoomToggleButton> buttons{buttonOf(ZoomToggle::all, activeZoomMode)};
    if (hasPhase(first, JumpPhase::freefall)) {
        buttons.push_back(buttonOf(ZoomToggle::freefallAndCanopy, activeZoomMode));
        buttons.push_back(buttonOf(ZoomToggle::freefall, activeZoomMode));
    }
    if (hasPhase(first, JumpPhase::canopy)) buttons.push_back(buttonOf(ZoomToggle::canopy, activeZoomMode));
    return buttons;
}

std::optional<ZoomMode> zoomModeAfterPressing(ZoomToggle toggle, std::optional<ZoomMode> activeZoomMode) {
    const std::optional<ZoomMode> mode = zoomModeOf(toggle);
    if (!mode || mode == activeZoomMode) return std::nullopt;
    return mode;
}

} // namespace korvanta
