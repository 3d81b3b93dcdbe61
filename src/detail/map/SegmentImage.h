#pragma once

#include "core/JumpRunLine.h"
#include "core/VisibleMapSegment.h"
#include "detail/map/MapCamera.h"
#include "detail/map/SegmentPaths.h"

#include <QImage>
#include <QThreadPool>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvanta {

// What the line layer draws, fixed once made, so that a worker thread can draw it while the view moves on.
struct SegmentContent {
    struct Segment {
        std::string id;
        JumpPhase phase;
        bool isPrimary;
        Color color;
        double opacity;
        std::shared_ptr<const SegmentPath> path;
    };

    std::vector<Segment> segments;
    std::optional<MapLine> jumpRunLine;

    // Whether both draw the same lines, if perhaps in other colours or opacities.
    bool hasLinesOf(const SegmentContent &other) const;
};

// A segment whose id `earlier` holds takes its path from there: an id names one stretch of one loaded
// track, so its points are the same and their projection is kept. `madePaths` counts the paths made anew.
std::shared_ptr<const SegmentContent> segmentContent(std::span<const VisibleMapSegment> segments,
                                                     const std::optional<MapLine> &jumpRunLine,
                                                     const SegmentContent *earlier, int &madePaths);

// One picture of the lines: the content as seen by `camera` on a view of `viewport`, a margin around it.
struct SegmentDrawing {
    std::shared_ptr<const SegmentContent> content;
    MapCamera camera;
    ViewportSize viewport;
    double devicePixelRatio = 1;
    // Layers of the lines, the first at the bottom, the jump run on the top one; laid one over the other
    // they show what one image of all the lines would.
    std::vector<QImage> images;
};

// The size in points of the images drawn for a view of `viewport`.
ViewportSize segmentImageSize(ViewportSize viewport);

// `drawing` with its images drawn: the segments cut, in their order, into runs of about equal numbers of
// points, one per thread of `pool`, each run drawn into a layer of its own at the same time. Touches nothing
// but its arguments: safe on any thread, though one drawing at a time per pool.
SegmentDrawing drawn(SegmentDrawing drawing, QThreadPool &pool);

} // namespace korvanta
