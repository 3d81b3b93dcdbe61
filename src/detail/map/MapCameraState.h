#pragma once

#include "core/MapRegion.h"
#include "detail/map/MapCamera.h"

#include <optional>
#include <variant>

namespace korvanta {

// When and where the map's camera moves. Its position is automatic (frame what is drawn), the model's
// zoom region, or the user's own camera after a drag, wheel or rotation; the camera shown follows from the
// position and is worked out again only on the events below, so hovering a chart never moves it.
class MapCameraState {
public:
    struct Automatic {
        friend constexpr bool operator==(const Automatic &, const Automatic &) = default;
    };
    using Position = std::variant<Automatic, MapRegion, MapCamera>;

    // What the camera is fitted to when it is worked out.
    struct Frame {
        std::optional<CoordinateBounds> content;
        ViewportSize viewport;
    };

    // Points left free around the content when framing it automatically.
    static constexpr double automaticPadding = 32;

    const Position &position() const { return position_; }
    bool hasAppeared() const { return hasAppeared_; }
    // None until the camera was first worked out with something to frame.
    const std::optional<MapCamera> &camera() const { return camera_; }

    // Each returns whether the camera shown changed.

    // The view comes on screen: the region when there is one, else automatic.
    bool appear(const std::optional<MapRegion> &visibleRegion, const Frame &frame);
    // A new value of the model's region. Before the view appeared it is only remembered; after, a region
    // equal in all four numbers to the last one changes nothing, any other value (none included) moves
    // the camera to it (none: automatic).
    bool setVisibleRegion(const std::optional<MapRegion> &visibleRegion, const Frame &frame);
    // The map is rebuilt (a new cameraUpdateTrigger) or resized: the position is worked out again with the
    // current content, so an automatic camera frames it anew and the user's camera stays.
    bool rebuild(const Frame &frame);
    // The user moved the map: the camera is theirs until the next region or appearance.
    bool moveByUser(const MapCamera &camera);

private:
    bool place(const Frame &frame);
    bool show(const MapCamera &camera);

    Position position_ = Automatic{};
    std::optional<MapRegion> visibleRegion_;
    bool hasAppeared_ = false;
    std::optional<MapCamera> camera_;
};

} // namespace korvanta
