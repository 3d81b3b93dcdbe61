#include "detail/map/SegmentLayer.h"

#include "detail/map/MapPainter.h"
#include "detail/map/StrokeStyles.h"
#include "detail/map/WebMercator.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace korvanta {
namespace {

// The image reaches this share of the view's longer side beyond each edge: room for a pan, a zoom out
// of about a third or a turn to uncover before the lines are drawn again.
constexpr double marginShare = 0.25;
constexpr double minScale = 0.5;
constexpr double maxScale = 2;
// Points closer than this to the last one drawn add nothing a 3-point line can show.
constexpr double minStep = 1;

} // namespace

void SegmentLayer::setContent(std::span<const VisibleMapSegment> segments,
                              const std::optional<MapLine> &jumpRunLine) {
    projected_ = projectedSegments(segments);
    looks_.clear();
    for (const VisibleMapSegment &segment : segments)
        looks_.push_back({segment.phase, segment.isPrimary, segment.color, segment.opacity});
    jumpRunLine_ = jumpRunLine;
    renderedCamera_.reset();
}

ViewportSize SegmentLayer::imageSize() const {
    const double margin = marginShare * std::max(renderedViewport_.width, renderedViewport_.height);
    return {renderedViewport_.width + 2 * margin, renderedViewport_.height + 2 * margin};
}

bool SegmentLayer::needsRender(const MapCamera &camera, ViewportSize viewport, double devicePixelRatio,
                               bool isSettled) const {
    if (!renderedCamera_ || renderedViewport_ != viewport || renderedRatio_ != devicePixelRatio) return true;
    const double scale = std::exp2(camera.zoom - renderedCamera_->zoom);
    if (scale < minScale || scale > maxScale) return true;
    if (isSettled && (camera.zoom != renderedCamera_->zoom || camera.rotation != renderedCamera_->rotation))
        return true;
    // Every corner of the view must lie on the image.
    const QTransform toImage = placement(camera, viewport).inverted();
    const ViewportSize size = imageSize();
    for (const QPointF corner : {QPointF(0, 0), QPointF(viewport.width, 0), QPointF(0, viewport.height),
                                 QPointF(viewport.width, viewport.height)}) {
        const QPointF p = toImage.map(corner);
        if (p.x() < 0 || p.y() < 0 || p.x() > size.width || p.y() > size.height) return true;
    }
    return false;
}

QTransform SegmentLayer::placement(const MapCamera &camera, ViewportSize viewport) const {
    if (!renderedCamera_) return {};
    const MapCamera &drawn = *renderedCamera_;
    const WorldPoint drawnCenter = worldPoint(drawn.center, camera.zoom);
    const WorldPoint center = worldPoint(camera.center, camera.zoom);
    const ViewportSize size = imageSize();
    const double scale = std::exp2(camera.zoom - drawn.zoom);
    // Undo the turn the image was drawn with, scale it to the zoom shown, then place it as the camera
    // places the world.
    QTransform transform;
    transform.translate(viewport.width / 2, viewport.height / 2);
    transform.rotate(camera.rotation);
    transform.translate(drawnCenter.x - center.x, drawnCenter.y - center.y);
    transform.scale(scale, scale);
    transform.rotate(-drawn.rotation);
    transform.translate(-size.width / 2, -size.height / 2);
    return transform;
}

void SegmentLayer::render(const MapCamera &camera, ViewportSize viewport, double devicePixelRatio) {
    ++renderCount_;
    renderedCamera_ = camera;
    renderedViewport_ = viewport;
    renderedRatio_ = devicePixelRatio;
    const ViewportSize size = imageSize();
    image_ = QImage(static_cast<int>(std::ceil(size.width * devicePixelRatio)),
                    static_cast<int>(std::ceil(size.height * devicePixelRatio)),
                    QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(devicePixelRatio);
    image_.fill(Qt::transparent);
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(size.width / 2, size.height / 2);
    painter.rotate(camera.rotation);
    const auto polylines = screenPolylines(projected_, camera.zoom, worldPoint(camera.center, 0), minStep);
    for (std::size_t i = 0; i < looks_.size() && i < polylines.size(); ++i) {
        const Look &look = looks_[i];
        const StrokeStyle line = strokeStyle(look.phase, look.isPrimary);
        QColor casing(Qt::black);
        casing.setAlphaF(static_cast<float>(casingOpacity(look.opacity)));
        painter.setPen(strokePen(casingStyle(line), casing));
        painter.drawPolyline(polylines[i]);
        QColor color(look.color.red, look.color.green, look.color.blue);
        color.setAlphaF(static_cast<float>(look.opacity));
        painter.setPen(strokePen(line, color));
        painter.drawPolyline(polylines[i]);
    }
    painter.resetTransform();
    if (jumpRunLine_) paintJumpRun(painter, camera, size, *jumpRunLine_);
}

} // namespace korvanta
