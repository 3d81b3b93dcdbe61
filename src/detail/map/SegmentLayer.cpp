#include "detail/map/SegmentLayer.h"

#include "detail/map/MapPainter.h"
#include "detail/map/StrokeStyles.h"

#include <QPainter>
#include <cmath>

namespace korvanta {
namespace {

// Points of line drawn beyond each side of the view, for the pan to uncover.
constexpr double margin = 128;
// Points closer than this to the last one drawn add nothing a 3-point line can show.
constexpr double minStep = 1;

} // namespace

void SegmentLayer::setSegments(std::span<const VisibleMapSegment> segments) {
    projected_ = projectedSegments(segments);
    looks_.clear();
    for (const VisibleMapSegment &segment : segments)
        looks_.push_back({segment.phase, segment.isPrimary, segment.color, segment.opacity});
    renderedCamera_.reset();
}

void SegmentLayer::paint(QPainter &painter, const MapCamera &camera, ViewportSize viewport,
                         double devicePixelRatio) {
    // Where the centre of the drawn image lies on the view now.
    ScreenPoint at{viewport.width / 2, viewport.height / 2};
    if (renderedCamera_) at = screenPoint(camera, viewport, renderedCamera_->center);
    const bool isShiftedTooFar =
        std::abs(at.x - viewport.width / 2) > margin || std::abs(at.y - viewport.height / 2) > margin;
    if (!renderedCamera_ || renderedCamera_->zoom != camera.zoom ||
        renderedCamera_->rotation != camera.rotation || renderedViewport_ != viewport ||
        renderedRatio_ != devicePixelRatio || isShiftedTooFar) {
        render(camera, viewport, devicePixelRatio);
        at = {viewport.width / 2, viewport.height / 2};
    }
    painter.drawImage(QPointF(at.x - viewport.width / 2 - margin, at.y - viewport.height / 2 - margin),
                      image_);
}

void SegmentLayer::render(const MapCamera &camera, ViewportSize viewport, double devicePixelRatio) {
    ++renderCount_;
    renderedCamera_ = camera;
    renderedViewport_ = viewport;
    renderedRatio_ = devicePixelRatio;
    const double width = viewport.width + 2 * margin;
    const double height = viewport.height + 2 * margin;
    image_ =
        QImage(static_cast<int>(std::ceil(width * devicePixelRatio)),
               static_cast<int>(std::ceil(height * devicePixelRatio)), QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(devicePixelRatio);
    image_.fill(Qt::transparent);
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width / 2, height / 2);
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
}

} // namespace korvanta
