#include "detail/map/SegmentLayer.h"

#include "detail/map/WebMercator.h"

#include <QPromise>
#include <cmath>

namespace korvanta {
namespace {

constexpr double minScale = 0.5;
constexpr double maxScale = 2;
// As many layers as a jump of four jumpers has: their lines then take about as long as one jumper's.
constexpr int layerThreads = 4;

// From the points of the image of `drawing` to the view's, for `camera`.
QTransform placementOf(const SegmentDrawing &drawing, const MapCamera &camera, ViewportSize viewport) {
    const MapCamera &drawn = drawing.camera;
    const WorldPoint drawnCenter = worldPoint(drawn.center, camera.zoom);
    const WorldPoint center = worldPoint(camera.center, camera.zoom);
    const ViewportSize size = segmentImageSize(drawing.viewport);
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

} // namespace

SegmentLayer::SegmentLayer(std::function<void()> arrived)
    : arrived_(std::move(arrived)) {
    // One drawing at a time, on a thread of its own, so that it never waits behind other work.
    pool_.setMaxThreadCount(1);
    layerPool_.setMaxThreadCount(layerThreads);
    QObject::connect(&drawing_, &QFutureWatcherBase::finished, [this] { finished(); });
}

SegmentLayer::~SegmentLayer() {
    // A drawing not yet begun is dropped; one under way ends within a frame's time.
    drawing_.disconnect();
    pool_.clear();
    pool_.waitForDone();
}

void SegmentLayer::setContent(std::span<const VisibleMapSegment> segments,
                              const std::optional<MapLine> &jumpRunLine) {
    content_ = segmentContent(segments, jumpRunLine, content_.get(), madePathCount_);
    requested_.reset();
    waiting_.reset();
    if (shown_.content && !shown_.content->hasLinesOf(*content_)) shown_ = {};
}

bool SegmentLayer::needsRender(const MapCamera &camera, ViewportSize viewport, double devicePixelRatio,
                               bool isSettled) const {
    if (!requested_ || requested_->content != content_ || requested_->viewport != viewport ||
        requested_->devicePixelRatio != devicePixelRatio)
        return true;
    const MapCamera &asked = requested_->camera;
    const double scale = std::exp2(camera.zoom - asked.zoom);
    if (scale < minScale || scale > maxScale) return true;
    if (isSettled && (camera.zoom != asked.zoom || camera.rotation != asked.rotation)) return true;
    // Every corner of the view must lie on the image.
    const QTransform toImage = placementOf(*requested_, camera, viewport).inverted();
    const ViewportSize size = segmentImageSize(viewport);
    for (const QPointF corner : {QPointF(0, 0), QPointF(viewport.width, 0), QPointF(0, viewport.height),
                                 QPointF(viewport.width, viewport.height)}) {
        const QPointF p = toImage.map(corner);
        if (p.x() < 0 || p.y() < 0 || p.x() > size.width || p.y() > size.height) return true;
    }
    return false;
}

QTransform SegmentLayer::placement(const MapCamera &camera, ViewportSize viewport) const {
    if (shown_.images.empty()) return {};
    return placementOf(shown_, camera, viewport);
}

void SegmentLayer::render(const MapCamera &camera, ViewportSize viewport, double devicePixelRatio) {
    SegmentDrawing request{content_, camera, viewport, devicePixelRatio, {}};
    requested_ = request;
    if (isDrawing_) {
        waiting_ = std::move(request);
    } else {
        start(std::move(request));
    }
}

void SegmentLayer::start(SegmentDrawing request) {
    isDrawing_ = true;
    auto promise = std::make_shared<QPromise<SegmentDrawing>>();
    drawing_.setFuture(promise->future());
    // The worker holds its own copy of all it reads.
    pool_.start([promise, request = std::move(request), &layers = layerPool_] {
        promise->start();
        promise->addResult(drawn(request, layers));
        promise->finish();
    });
}

void SegmentLayer::finished() {
    isDrawing_ = false;
    SegmentDrawing result = drawing_.result();
    if (waiting_) start(*std::exchange(waiting_, std::nullopt));
    // Drawn for content since replaced, whose own image is on its way.
    if (result.content != content_) return;
    show(std::move(result));
    arrived_();
}

void SegmentLayer::show(SegmentDrawing drawing) {
    ++renderCount_;
    shown_ = std::move(drawing);
}

} // namespace korvanta
