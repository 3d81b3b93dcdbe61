#include "detail/LineSegments.h"

#include <gtest/gtest.h>

namespace korvanta {
namespace {

TEST(LineSegments, DashesRunOnAcrossVertices) {
    // 5 on, 4 off along a line that turns after 7 points: the second dash starts 2 points past the turn.
    const std::vector<PlotPoint> points{{0, 0}, {7, 0}, {7, 20}};
    const double dash[] = {5, 4};
    std::vector<PlotSegment> out;
    appendLineSegments(points, dash, out);
    EXPECT_EQ(out, (std::vector<PlotSegment>{{{0, 0}, {5, 0}}, {{7, 2}, {7, 7}}, {{7, 11}, {7, 16}}}));
}

TEST(LineSegments, SolidAndDegeneratePatternsKeepEverySegment) {
    const std::vector<PlotPoint> points{{0, 0}, {1, 1}, {2, 0}};
    std::vector<PlotSegment> out;
    appendLineSegments(points, {}, out);
    EXPECT_EQ(out.size(), 2u);
    const double zeros[] = {0, 0};
    appendLineSegments(points, zeros, out);
    EXPECT_EQ(out.size(), 4u);
}

TEST(LineSegments, OneVerticalSpanPerPixelColumn) {
    // Column 2 spans 0.5 points, which a stroke 1 point wide already covers.
    const std::vector<PlotPoint> points{{0.1, 5}, {0.4, 9}, {0.6, 2},   {0.9, 6},
                                        {1.2, 6}, {2.5, 3}, {2.6, 3.5}, {3.1, 3}};
    std::vector<PlotSegment> out;
    appendColumnSegments(points, 0.5, out);
    EXPECT_EQ(out,
              (std::vector<PlotSegment>{
                  {{0.1, 2}, {0.1, 9}}, {{0.9, 6}, {1.2, 6}}, {{1.2, 6}, {2.5, 3}}, {{2.6, 3.5}, {3.1, 3}}}));
}

TEST(LineSegments, ASmoothStretchBecomesOneSegmentAndABendEndsIt) {
    const std::vector<PlotPoint> points{{0.5, 0}, {1.5, 1}, {2.5, 2.1}, {3.5, 3}, {4.5, 3}};
    std::vector<PlotSegment> out;
    appendColumnSegments(points, 0.75, out);
    EXPECT_EQ(out, (std::vector<PlotSegment>{{{0.5, 0}, {3.5, 3}}, {{3.5, 3}, {4.5, 3}}}));
}

} // namespace
} // namespace korvanta
