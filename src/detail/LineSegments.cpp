#include "detail/LineSegments.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace korvanta {
namespace {

PlotPoint along(PlotPoint from, PlotPoint to, double fraction) {
    return {from.x + (to.x - from.x) * fraction, from.y + (to.y - from.y) * fraction};
}

// Joins the connecting segments of a smooth stretch into longer ones while every point they pass through
// stays within a fraction of a pixel of the joined segment: fewer segments draw faster and leave fewer
// joints.
class ChainBuilder {
public:
    explicit ChainBuilder(std::vector<PlotSegment> &out)
        : out_(out) {}

    void lineTo(PlotPoint from, PlotPoint to) {
        if (isChaining_ && out_.back().to == from && passed_.size() < maximumRun &&
            isNearChord(out_.back().from, to)) {
            passed_.push_back(from);
            out_.back().to = to;
            return;
        }
        out_.push_back({from, to});
        passed_.clear();
        isChaining_ = true;
    }

    void add(PlotSegment segment) {
        out_.push_back(segment);
        isChaining_ = false;
    }

private:
    static constexpr double tolerance = 0.2;
    static constexpr std::size_t maximumRun = 32; // bounds the checks per segment

    bool isNearChord(PlotPoint from, PlotPoint to) const {
        const double dx = to.x - from.x;
        const double dy = to.y - from.y;
        const double length = std::hypot(dx, dy);
        if (length == 0) return false;
        auto distance = [&](PlotPoint p) {
            return std::abs((p.x - from.x) * dy - (p.y - from.y) * dx) / length;
        };
        return distance(out_.back().to) <= tolerance &&
               std::ranges::all_of(passed_, [&](PlotPoint p) { return distance(p) <= tolerance; });
    }

    std::vector<PlotSegment> &out_;
    std::vector<PlotPoint> passed_; // the points inside the last segment, joined over
    bool isChaining_ = false;
};

} // namespace

void appendLineSegments(std::span<const PlotPoint> points, std::span<const double> dash,
                        std::vector<PlotSegment> &out) {
    if (points.size() < 2) return;
    auto lengthOf = [&](std::size_t part) { return std::max(0.0, dash[part]); };
    double period = 0;
    for (std::size_t part = 0; part < dash.size(); ++part) period += lengthOf(part);
    if (!(period > 0) || !std::isfinite(period)) {
        for (std::size_t i = 1; i < points.size(); ++i) out.push_back({points[i - 1], points[i]});
        return;
    }
    std::size_t part = 0;            // the dash entry the pen is in; even entries are on
    double leftInPart = lengthOf(0); // length until that entry ends
    for (std::size_t i = 1; i < points.size(); ++i) {
        const PlotPoint from = points[i - 1];
        const PlotPoint to = points[i];
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        double done = 0;
        while (length - done > 0) {
            const double step = std::min(leftInPart, length - done);
            if (part % 2 == 0)
                out.push_back({along(from, to, done / length), along(from, to, (done + step) / length)});
            done += step;
            leftInPart -= step;
            if (leftInPart <= 0) {
                part = (part + 1) % dash.size();
                leftInPart = lengthOf(part);
            }
        }
    }
}

void appendColumnSegments(std::span<const PlotPoint> points, double coveredSpan,
                          std::vector<PlotSegment> &out) {
    ChainBuilder chain(out);
    std::size_t first = 0;
    while (first < points.size()) {
        const double column = std::floor(points[first].x);
        std::size_t end = first + 1;
        double top = points[first].y;
        double bottom = top;
        for (; end < points.size() && std::floor(points[end].x) == column; ++end) {
            top = std::min(top, points[end].y);
            bottom = std::max(bottom, points[end].y);
        }
        if (first > 0) chain.lineTo(points[first - 1], points[first]);
        if (bottom - top > coveredSpan) chain.add({{points[first].x, top}, {points[first].x, bottom}});
        first = end;
    }
}

} // namespace korvanta
