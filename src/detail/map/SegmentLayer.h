#pragma once

#include "core/JumpRunLine.h"
#include "core/VisibleMapSegment.h"
#include "detail/map/MapCamera.h"
#include "detail/map/SegmentPaths.h"

#include <QImage>
#include <QTransform>
#include <optional>
#include <span>
#include <vector>

namespace korvanta {

// The segments' lines and the jump run, drawn into an image a margin larger than the view and laid on
// it by a transform, so that a pan, and a zoom or turn within limits, only move the image. The lines are
// drawn again for new content, size or pixel ratio, when the image no longer covers the view or would be
// shown at under half or over twice its size, and, once the camera has settled, for any other zoom or
// turn, so that the lines are sharp again.
class SegmentLayer {
public:
    void setContent(std::span<const VisibleMapSegment> segments, const std::optional<MapLine> &jumpRunLine);

    bool needsRender(const MapCamera &camera, ViewportSize viewport, double devicePixelRatio,
                     bool isSettled) const;
    void render(const MapCamera &camera, ViewportSize viewport, double devicePixelRatio);

    // The lines as last drawn; null before the first render.
    const QImage &image() const { return image_; }
    // From the image's points to the view's, for `camera`.
    QTransform placement(const MapCamera &camera, ViewportSize viewport) const;

    // How many times the lines were drawn into the image, for tests.
    int renderCount() const { return renderCount_; }

private:
    struct Look {
        JumpPhase phase;
        bool isPrimary;
        Color color;
        double opacity;
    };

    ViewportSize imageSize() const;

    ProjectedSegments projected_;
    std::vector<Look> looks_;
    std::optional<MapLine> jumpRunLine_;
    QImage image_;
    std::optional<MapCamera> renderedCamera_;
    ViewportSize renderedViewport_;
    double renderedRatio_ = 0;
    int renderCount_ = 0;
};

} // namespace korvanta
