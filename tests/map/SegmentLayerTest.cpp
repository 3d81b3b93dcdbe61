#include "detail/map/SegmentLayer.h"

#include "content/Eventually.h"
#include "detail/map/SegmentImage.h"

#include <QPainter>
#include <QTest>
#include <QThreadPool>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

constexpr ViewportSize viewport{600, 400};
constexpr Coordinate a{47.000, 8.000};
constexpr Coordinate b{47.010, 8.020};

const std::vector<VisibleMapSegment> oneLine{{"s", JumpPhase::freefall, true, {255, 0, 0}, 1.0, {a, b}}};

// The one layer that the lines of these tests take; null while none is shown.
QImage shown(const SegmentLayer &layer) {
    return layer.images().empty() ? QImage() : layer.images().front();
}

// Where the layer shows a coordinate for `camera`: through the image it was drawn into at `drawn`.
QPointF shownAt(const SegmentLayer &layer, const MapCamera &drawn, const MapCamera &camera, Coordinate c) {
    const double margin = (shown(layer).deviceIndependentSize().width() - viewport.width) / 2;
    const ScreenPoint inImage = screenPoint(drawn, viewport, c);
    return layer.placement(camera, viewport).map(QPointF(inImage.x + margin, inImage.y + margin));
}

TEST(SegmentLayer, TheImageFollowsTheCameraUntilItMustBeDrawnAgain) {
    SegmentLayer layer([] {});
    layer.setContent(oneLine, std::nullopt);
    const MapCamera drawn{{47.005, 8.01}, 14, 10};
    EXPECT_TRUE(layer.needsRender(drawn, viewport, 2, false));
    layer.render(drawn, viewport, 2);
    EXPECT_EVENTUALLY(layer.renderCount() == 1);
    EXPECT_FALSE(layer.needsRender(drawn, viewport, 2, true));

    // Pans, zooms and turns move the drawn image onto the positions the camera gives.
    const MapCamera moves[] = {
        panned(drawn, viewport, 60, -40),
        zoomedAt(drawn, viewport, {100, 80}, 0.4),
        rotatedByDrag(drawn, viewport, {500, 200}, {300, 390}),
    };
    for (const MapCamera &camera : moves) {
        for (Coordinate c : {a, b}) {
            const ScreenPoint want = screenPoint(camera, viewport, c);
            const QPointF shown = shownAt(layer, drawn, camera, c);
            EXPECT_NEAR(shown.x(), want.x, 1e-6);
            EXPECT_NEAR(shown.y(), want.y, 1e-6);
        }
        EXPECT_FALSE(layer.needsRender(camera, viewport, 2, false)) << camera.zoom;
    }
    // Once settled, a pan still needs nothing; another zoom or turn is drawn sharp again.
    EXPECT_FALSE(layer.needsRender(moves[0], viewport, 2, true));
    EXPECT_TRUE(layer.needsRender(moves[1], viewport, 2, true));
    EXPECT_TRUE(layer.needsRender(moves[2], viewport, 2, true));

    // The view leaves the image, or the image would be scaled too far; another size or ratio.
    EXPECT_TRUE(layer.needsRender(panned(drawn, viewport, 400, 0), viewport, 2, false));
    EXPECT_TRUE(layer.needsRender(zoomedAt(drawn, viewport, {300, 200}, -0.7), viewport, 2, false));
    EXPECT_TRUE(layer.needsRender(zoomedAt(drawn, viewport, {300, 200}, 1.2), viewport, 2, false));
    EXPECT_TRUE(layer.needsRender(drawn, {601, 400}, 2, false));
    EXPECT_TRUE(layer.needsRender(drawn, viewport, 1, false));

    // New content is always drawn.
    layer.setContent({}, MapLine{a, b});
    EXPECT_TRUE(layer.needsRender(drawn, viewport, 2, false));
}

// Whether the layer shows `a` and `b` where `camera` puts them, through an image drawn at `drawn`.
bool showsAt(const SegmentLayer &layer, const MapCamera &drawn, const MapCamera &camera) {
    for (Coordinate c : {a, b}) {
        const ScreenPoint want = screenPoint(camera, viewport, c);
        const QPointF shown = shownAt(layer, drawn, camera, c);
        if (std::abs(shown.x() - want.x) > 1e-6 || std::abs(shown.y() - want.y) > 1e-6) return false;
    }
    return true;
}

TEST(SegmentLayer, ACamerasImageIsDrawnOnAWorkerWhileTheLastOneStaysInPlace) {
    int arrivals = 0;
    SegmentLayer layer([&] { ++arrivals; });
    layer.setContent(oneLine, std::nullopt);
    const MapCamera first{{47.005, 8.01}, 14, 10};
    layer.render(first, viewport, 1);
    EXPECT_TRUE(shown(layer).isNull());
    EXPECT_EVENTUALLY(arrivals == 1);
    const qint64 firstImage = shown(layer).cacheKey();

    const MapCamera far = panned(first, viewport, 400, 0);
    ASSERT_TRUE(layer.needsRender(far, viewport, 1, false));
    layer.render(far, viewport, 1);
    // Until the new image comes, the old one is placed by its own camera; the one under way will do.
    EXPECT_EQ(shown(layer).cacheKey(), firstImage);
    EXPECT_TRUE(showsAt(layer, first, far));
    EXPECT_FALSE(layer.needsRender(far, viewport, 1, false));
    // Two more while it is drawn: the second replaces the first waiting.
    const MapCamera farther = panned(first, viewport, 800, 0);
    const MapCamera farthest = panned(first, viewport, 1200, 0);
    layer.render(farther, viewport, 1);
    layer.render(farthest, viewport, 1);
    EXPECT_EVENTUALLY(layer.renderCount() == 3);
    EXPECT_EQ(arrivals, 3);
    EXPECT_TRUE(showsAt(layer, farthest, farthest));
    EXPECT_FALSE(layer.needsRender(farthest, viewport, 1, true));

    // An image under way when the content changes is dropped; only the new content's is shown.
    layer.render(first, viewport, 1);
    layer.setContent({}, MapLine{a, b});
    ASSERT_TRUE(layer.needsRender(first, viewport, 1, false));
    layer.render(first, viewport, 1);
    EXPECT_EVENTUALLY(arrivals == 4);
    const qint64 newContent = shown(layer).cacheKey();
    QTest::qWait(200);
    EXPECT_EQ(layer.renderCount(), 4);
    EXPECT_EQ(shown(layer).cacheKey(), newContent);
    EXPECT_EQ(arrivals, 4);
}

// The lines of another jump, or of a track hidden or shown, are never shown for content that lacks them;
// a zoom, which recolours the same lines, keeps them in view until their new image comes, and keeps their
// projected points.
TEST(SegmentLayer, OtherLinesGoAtOnceTheSameLinesRecolouredStayUntilTheirNewImage) {
    int arrivals = 0;
    SegmentLayer layer([&] { ++arrivals; });
    const MapCamera camera{{47.005, 8.01}, 14, 10};
    layer.setContent(oneLine, std::nullopt);
    layer.render(camera, viewport, 1);
    EXPECT_EVENTUALLY(arrivals == 1);
    const qint64 bright = shown(layer).cacheKey();

    std::vector<VisibleMapSegment> faded = oneLine;
    faded.front().opacity = 0.2;
    EXPECT_EQ(layer.madePathCount(), 1);
    layer.setContent(faded, std::nullopt);
    EXPECT_EQ(layer.madePathCount(), 1);
    EXPECT_EQ(shown(layer).cacheKey(), bright);
    ASSERT_TRUE(layer.needsRender(camera, viewport, 1, true));
    layer.render(camera, viewport, 1);
    EXPECT_EQ(shown(layer).cacheKey(), bright);
    EXPECT_EVENTUALLY(arrivals == 2);
    EXPECT_NE(shown(layer).cacheKey(), bright);
    EXPECT_FALSE(shown(layer).isNull());

    const std::vector<VisibleMapSegment> nextJump{{"t", JumpPhase::freefall, true, {0, 0, 255}, 1.0, {a, b}}};
    // The second content keeps the first's segment and adds the jump run.
    for (const auto &[segments, jumpRun] :
         {std::pair{nextJump, std::optional<MapLine>()}, std::pair{nextJump, std::optional(MapLine{a, b})}}) {
        layer.setContent(segments, jumpRun);
        EXPECT_EQ(layer.madePathCount(), 2);
        EXPECT_TRUE(shown(layer).isNull());
        EXPECT_TRUE(layer.placement(camera, viewport).isIdentity());
        layer.render(camera, viewport, 1);
        EXPECT_TRUE(shown(layer).isNull());
        const int arrived = arrivals;
        EXPECT_EVENTUALLY(arrivals == arrived + 1);
        EXPECT_FALSE(shown(layer).isNull());
    }
}

TEST(SegmentLayer, CanGoWhileAnImageIsDrawn) {
    bool called = false;
    {
        SegmentLayer layer([&] { called = true; });
        layer.setContent(oneLine, std::nullopt);
        const MapCamera camera{{47.005, 8.01}, 14, 10};
        layer.render(camera, viewport, 2);
        layer.render(panned(camera, viewport, 400, 0), viewport, 2);
    }
    QTest::qWait(100);
    EXPECT_FALSE(called);
}

// A long dashed line is stroked in runs; its dashes lie where one stroke of the whole line puts them.
TEST(SegmentImage, ALongDashedLineKeepsItsDashesAcrossTheRunsItIsStrokedIn) {
    const MapCamera camera{{47.0, 8.03}, 14, 0};
    // Along a parallel, about 1.7 points apart: none is left out, and the line is straight.
    std::vector<Coordinate> along;
    for (int i = 0; i < 400; ++i) along.push_back({47.0, 8.0 + 1.5e-4 * i});
    const auto image = [&](std::vector<Coordinate> coordinates) {
        const std::vector<VisibleMapSegment> segments{
            {"s", JumpPhase::aircraft, true, {255, 255, 255}, 1.0, std::move(coordinates)}};
        int madePaths = 0;
        QThreadPool pool;
        return drawn({segmentContent(segments, std::nullopt, nullptr, madePaths), camera, viewport, 1, {}},
                     pool)
            .images.front();
    };
    const QImage inRuns = image(along);
    const QImage whole = image({along.front(), along.back()});
    int drawnPixels = 0;
    int differentPixels = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
            const int alpha = qAlpha(whole.pixel(x, y));
            drawnPixels += alpha > 0;
            differentPixels += std::abs(alpha - qAlpha(inRuns.pixel(x, y))) > 64;
        }
    EXPECT_GT(drawnPixels, 1000);
    EXPECT_LT(differentPixels, 10);
}

// The layers drawn side by side, laid one over the other, show what one image of all the lines shows: the
// segments in their order, the jump run on top.
TEST(SegmentImage, LayersDrawnSideBySideLookAsOneImage) {
    const MapCamera camera{{47.005, 8.01}, 14, 30};
    // Lines of five colours and phases, of different lengths, each crossed by the jump run.
    std::vector<VisibleMapSegment> segments;
    const JumpPhase phases[] = {JumpPhase::aircraft, JumpPhase::freefall, JumpPhase::deployment,
                                JumpPhase::canopy, JumpPhase::ground};
    for (int k = 0; k < 5; ++k) {
        std::vector<Coordinate> line;
        for (int i = 0; i <= 40 * (k + 1); ++i)
            line.push_back({47.0 + 0.002 * k + 0.0001 * i / (k + 1), 8.02 - 0.0004 * i / (k + 1)});
        segments.push_back(
            {std::to_string(k),
             phases[k],
             k == 0,
             {static_cast<unsigned char>(50 * k), 200, static_cast<unsigned char>(255 - 50 * k)},
             0.8,
             line});
    }
    const auto composite = [&](int threads) {
        QThreadPool pool;
        pool.setMaxThreadCount(threads);
        int madePaths = 0;
        const SegmentDrawing drawing = drawn(
            {segmentContent(segments, MapLine{a, b}, nullptr, madePaths), camera, viewport, 2, {}}, pool);
        EXPECT_EQ(drawing.images.size() > 1, threads > 1);
        QImage all(drawing.images.front().size(), QImage::Format_ARGB32_Premultiplied);
        all.fill(Qt::transparent);
        QPainter painter(&all);
        for (const QImage &layer : drawing.images) painter.drawImage(QRectF(all.rect()), layer);
        return all;
    };
    const QImage one = composite(1);
    const QImage layered = composite(4);
    int differentPixels = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb p = one.pixel(x, y);
            const QRgb q = layered.pixel(x, y);
            differentPixels += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                         std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))}) > 3;
        }
    EXPECT_EQ(differentPixels, 0);
}

} // namespace
} // namespace korvanta
