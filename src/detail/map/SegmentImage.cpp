#include "detail/map/SegmentImage.h"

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
// Points closer than this to the last one drawn add nothing a 3-point line can show.
constexpr double minStep = 1;
// The raster engine fills a long line, dashed above all, several times faster as a run of shorter strokes
// of this many pieces each, every one going on with the dash pattern where the last ended.
constexpr qsizetype piecesPerStroke = 200;

void strokeInRuns(QPainter &painter, QPen pen, const QPolygonF &polyline) {
    const bool isDashed = pen.style() == Qt::CustomDashLine;
    // Along the line so far, in points.
    double length = 0;
    for (qsizetype first = 0; first + 1 < polyline.size(); first += piecesPerStroke) {
        const qsizetype count = std::min(piecesPerStroke + 1, polyline.size() - first);
        // The dash offset counts in line widths, as the pattern does.
        if (isDashed) pen.setDashOffset(length / pen.widthF());
        painter.setPen(pen);
        painter.drawPolyline(polyline.constData() + first, static_cast<int>(count));
        for (qsizetype i = first + 1; i < first + count; ++i)
            length += QLineF(polyline[i - 1], polyline[i]).length();
    }
}

// The segments cut, in order, into at most `maxRuns` runs of about equal numbers of points; one run at
// least, perhaps empty.
std::vector<std::span<const SegmentContent::Segment>>
runsOf(std::span<const SegmentContent::Segment> segments, int maxRuns) {
    std::size_t total = 0;
    for (const SegmentContent::Segment &segment : segments) total += segment.path->size();
    std::vector<std::span<const SegmentContent::Segment>> runs;
    std::size_t begin = 0;
    std::size_t sum = 0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        sum += segments[i].path->size();
        const bool isFull = sum * static_cast<std::size_t>(maxRuns) >= total * (runs.size() + 1);
        if (i + 1 == segments.size() || (isFull && runs.size() + 1 < static_cast<std::size_t>(maxRuns))) {
            runs.push_back(segments.subspan(begin, i + 1 - begin));
            begin = i + 1;
        }
    }
    if (runs.empty()) runs.emplace_back();
    return runs;
}

// One layer: `segments` and, when given, the jump run, as `drawing`'s camera sees them.
QImage layerImage(const SegmentDrawing &drawing, std::span<const SegmentContent::Segment> segments,
                  const std::optional<MapLine> &jumpRunLine) {
    const ViewportSize size = segmentImageSize(drawing.viewport);
    const double ratio = drawing.devicePixelRatio;
    QImage image(static_cast<int>(std::ceil(size.width * ratio)),
                 static_cast<int>(std::ceil(size.height * ratio)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(size.width / 2, size.height / 2);
    painter.rotate(drawing.camera.rotation);
    const WorldPoint center = worldPoint(drawing.camera.center, 0);
    for (const SegmentContent::Segment &segment : segments) {
        const QPolygonF polyline =
            screenPolyline(segment.path->points(), drawing.camera.zoom, center, minStep);
        const StrokeStyle line = strokeStyle(segment.phase, segment.isPrimary);
        QColor casing(Qt::black);
        casing.setAlphaF(static_cast<float>(casingOpacity(segment.opacity)));
        strokeInRuns(painter, strokePen(casingStyle(line), casing), polyline);
        QColor color(segment.color.red, segment.color.green, segment.color.blue);
        color.setAlphaF(static_cast<float>(segment.opacity));
        strokeInRuns(painter, strokePen(line, color), polyline);
    }
    painter.resetTransform();
    if (jumpRunLine) paintJumpRun(painter, drawing.camera, size, *jumpRunLine);
    painter.end();
    return image;
}

} // namespace

std::shared_ptr<const SegmentContent> segmentContent(std::span<const VisibleMapSegment> segments,
                                                     const std::optional<MapLine> &jumpRunLine,
                                                     const SegmentContent *earlier, int &madePaths) {
    const auto pathOf = [&](const VisibleMapSegment &s) -> std::shared_ptr<const SegmentPath> {
        if (earlier) {
            const auto kept = std::ranges::find(earlier->segments, s.id, &SegmentContent::Segment::id);
            if (kept != earlier->segments.end()) return kept->path;
        }
        ++madePaths;
        return std::make_shared<const SegmentPath>(s.coordinates);
    };
    auto content = std::make_shared<SegmentContent>();
    for (const VisibleMapSegment &s : segments)
        content->segments.push_back({s.id, s.phase, s.isPrimary, s.color, s.opacity, pathOf(s)});
    content->jumpRunLine = jumpRunLine;
    return content;
}

bool SegmentContent::hasLinesOf(const SegmentContent &other) const {
    return jumpRunLine == other.jumpRunLine &&
           std::ranges::equal(segments, other.segments, {}, &Segment::id, &Segment::id);
}

ViewportSize segmentImageSize(ViewportSize viewport) {
    const double margin = marginShare * std::max(viewport.width, viewport.height);
    return {viewport.width + 2 * margin, viewport.height + 2 * margin};
}

SegmentDrawing drawn(SegmentDrawing drawing, QThreadPool &pool) {
    const std::vector<std::span<const SegmentContent::Segment>> runs =
        runsOf(drawing.content->segments, std::max(1, pool.maxThreadCount()));
    drawing.images.resize(runs.size());
    const auto drawRun = [&drawing, &runs](std::size_t i) {
        const bool isTop = i + 1 == runs.size();
        drawing.images[i] = layerImage(drawing, runs[i], isTop ? drawing.content->jumpRunLine : std::nullopt);
    };
    for (std::size_t i = 1; i < runs.size(); ++i) pool.start([&drawRun, i] { drawRun(i); });
    drawRun(0);
    pool.waitForDone();
    return drawing;
}

} // namespace korvanta
