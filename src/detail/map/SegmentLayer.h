#pragma once

#include "core/JumpRunLine.h"
#include "core/VisibleMapSegment.h"
#include "detail/map/MapCamera.h"
#include "detail/map/SegmentImage.h"

#include <QFutureWatcher>
#include <QImage>
#include <QThreadPool>
#include <QTransform>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace korvanta {

// The segments' lines and the jump run, drawn into an image a margin larger than the view and laid on
// it by a transform, so that a pan, and a zoom or turn within limits, only move the image. The lines are
// drawn again for new content, size or pixel ratio, when the image no longer covers the view or would be
// shown at under half or over twice its size, and, once the camera has settled, for any other zoom or
// turn, so that the lines are sharp again.
//
// Every image is drawn on a worker while the last one stays on the view, placed by the camera it was drawn
// for; a request made while one is being drawn waits in place of any other waiting one. New content that
// draws other lines (another jump, a track hidden or shown) takes the last image off at once, so that no
// frame shows lines that are gone; content that only recolours the same lines (a zoom) keeps it until the
// new one comes.
class SegmentLayer {
public:
    // `arrived` is called when a worker's image has replaced the one shown.
    explicit SegmentLayer(std::function<void()> arrived);
    ~SegmentLayer();
    SegmentLayer(const SegmentLayer &) = delete;
    SegmentLayer &operator=(const SegmentLayer &) = delete;

    void setContent(std::span<const VisibleMapSegment> segments, const std::optional<MapLine> &jumpRunLine);

    // Whether the image asked for last, shown, being drawn or waiting, does not do for `camera`.
    bool needsRender(const MapCamera &camera, ViewportSize viewport, double devicePixelRatio,
                     bool isSettled) const;
    void render(const MapCamera &camera, ViewportSize viewport, double devicePixelRatio);

    // The layers of the lines as last drawn, bottom first; none while there are no lines to show.
    const std::vector<QImage> &images() const { return shown_.images; }
    // From the images' points to the view's, for `camera`.
    QTransform placement(const MapCamera &camera, ViewportSize viewport) const;

    // How many images of the lines were drawn and shown, for tests.
    int renderCount() const { return renderCount_; }
    // How many segments' points were taken to be projected, for tests: a zoom takes none.
    int madePathCount() const { return madePathCount_; }

private:
    void start(SegmentDrawing request);
    void finished();
    void show(SegmentDrawing drawing);

    std::function<void()> arrived_;
    std::shared_ptr<const SegmentContent> content_;
    SegmentDrawing shown_;
    // The image last asked for, shown, being drawn or waiting.
    std::optional<SegmentDrawing> requested_;
    std::optional<SegmentDrawing> waiting_;
    // The layers of one drawing are drawn side by side here.
    QThreadPool layerPool_;
    QThreadPool pool_;
    QFutureWatcher<SegmentDrawing> drawing_;
    // From a drawing's start until its result has been taken.
    bool isDrawing_ = false;
    int renderCount_ = 0;
    int madePathCount_ = 0;
};

} // namespace korvanta
