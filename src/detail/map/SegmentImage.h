#pragma once

#include "core/JumpRunLine.h"
#include "core/VisibleMapSegment.h"
#include "detail/map/MapCamera.h"
#include "detail/map/SegmentPaths.h"

#include <QImage>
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

// One image of the lines: the content as seen by `camera` on a view of `viewport`, a margin around it.
struct SegmentDrawing {
    std::shared_ptr<const SegmentContent> content;
    MapCamera camera;
    ViewportSize viewport;
    double devicePixelRatio = 1;
    QImage image;
};

// The size in points of the image drawn for a view of `viewport`.
ViewportSize segmentImageSize(ViewportSize viewport);

// `drawing` with its image drawn. Touches nothing but its argument: safe on any thread.
SegmentDrawing drawn(SegmentDrawing drawing);

} // namespace korvanta
