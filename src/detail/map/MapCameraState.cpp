#include "detail/map/MapCameraState.h"

namespace korvanta {
namespace {

MapCameraState::Position positionFor(const std::optional<MapRegion> &region) {
    if (region) return *region;
    return MapCameraState::Automatic{};
}

} // namespace

bool MapCameraState::appear(const std::optional<MapRegion> &visibleRegion, const Frame &frame) {
    hasAppeared_ = true;
    visibleRegion_ = visibleRegion;
    position_ = positionFor(visibleRegion);
    return place(frame);
}

bool MapCameraState::setVisibleRegion(const std::optional<MapRegion> &visibleRegion, const Frame &frame) {
    if (visibleRegion == visibleRegion_) return false;
    visibleRegion_ = visibleRegion;
    if (!hasAppeared_) return false;
    position_ = positionFor(visibleRegion);
    return place(frame);
}

bool MapCameraState::rebuild(const Frame &frame) {
    if (!hasAppeared_) return false;
    return place(frame);
}

bool MapCameraState::moveByUser(const MapCamera &camera) {
    position_ = camera;
    return show(camera);
}

bool MapCameraState::place(const Frame &frame) {
    if (const auto *region = std::get_if<MapRegion>(&position_))
        return show(regionCamera(*region, frame.viewport));
    if (const auto *user = std::get_if<MapCamera>(&position_)) return show(*user);
    // Automatic with nothing to frame keeps whatever is shown.
    if (!frame.content) return false;
    return show(fittedCamera(*frame.content, frame.viewport, automaticPadding));
}

bool MapCameraState::show(const MapCamera &camera) {
    if (camera_ == camera) return false;
    camera_ = camera;
    return true;
}

} // namespace korvanta
