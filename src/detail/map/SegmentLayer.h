#pragma once

#include "core/VisibleMapSegment.h"
#include "detail/map/MapCamera.h"
#include "detail/map/SegmentPaths.h"

#include <QImage>
#include <optional>
#include <span>
#include <vector>

class QPainter;

namespace korvanta {

// The segments' lines, drawn into an image a margin larger than the view: a pan within the margin only
// moves the image, and the lines are drawn again only for new segments, another zoom, turn or size, or a
// pan beyond the margin.
class SegmentLayer {
public:
    void setSegments(std::span<const VisibleMapSegment> segments);
    void paint(QPainter &painter, const MapCamera &camera, ViewportSize viewport, double devicePixelRatio);

    // How many times the lines were drawn into the image, for tests.
    int renderCount() const { return renderCount_; }

private:
    struct Look {
        JumpPhase phase;
        bool isPrimary;
        Color color;
        double opacity;
    };

    void render(const MapCamera &camera, ViewportSize viewport, double devicePixelRatio);

    ProjectedSegments projected_;
    std::vector<Look> looks_;
    QImage image_;
    std::optional<MapCamera> renderedCamera_;
    ViewportSize renderedViewport_;
    double renderedRatio_ = 0;
    int renderCount_ = 0;
};

} // namespace korvanta
