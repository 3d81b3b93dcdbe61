#include "MapViewFixture.h"
#include "content/Eventually.h"
#include "detail/map/TileRange.h"
#include "detail/map/TileSource.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <vector>

namespace korvanta {
namespace {

using testing::MapViewFixture;

constexpr ViewportSize viewport{600, 400};

MapCamera framedContent(const KorvantaModel &model) {
    return fittedCamera(*contentBounds(model.visibleMapSegments(), model.jumpRunLine()), viewport,
                        MapCameraState::automaticPadding);
}

TEST(FlightPathMapView, FramesTheJumpAndReframesWhenATrackIsHidden) {
    MapViewFixture fixture;
    // The load applied the default named zoom: the map shows its region.
    ASSERT_TRUE(fixture.model().visibleMapRegionCache());
    EXPECT_EQ(*fixture.map().cameraState().camera(),
              regionCamera(*fixture.model().visibleMapRegionCache(), viewport));
    // The whole jump: the camera frames what is drawn.
    fixture.model().resetZoom();
    EXPECT_EQ(*fixture.map().cameraState().camera(), framedContent(fixture.model()));
    const double wholeZoom = fixture.map().zoom();

    fixture.model().toggleTrackVisibility(fixture.companion().id());
    EXPECT_EQ(*fixture.map().cameraState().camera(), framedContent(fixture.model()));
    EXPECT_GT(fixture.map().zoom(), wholeZoom); // the companion 0.03° away no longer needs room

    fixture.model().toggleTrackVisibility(fixture.companion().id());
    EXPECT_EQ(fixture.map().zoom(), wholeZoom);
}

// Waits for the map to make another frame.
bool repainted(FlightPathMapView &map, int scenesBefore) {
    return QTest::qWaitFor([&] { return map.sceneCount() > scenesBefore; }, 2000);
}

// Waits for the first lines, drawn on a worker, and a frame that shows them.
bool showsLines(FlightPathMapView &map) {
    if (!QTest::qWaitFor([&] { return map.lineRenderCount() > 0; }, 2000)) return false;
    const int scenes = map.sceneCount();
    map.polish();
    return repainted(map, scenes);
}

TEST(FlightPathMapView, AUserPanSurvivesHoverAndAChartZoomMovesIt) {
    MapViewFixture fixture;
    ASSERT_TRUE(showsLines(fixture.map()));
    const int lineRenders = fixture.map().lineRenderCount();
    const MapCamera framed = *fixture.map().cameraState().camera();
    QTest::mousePress(&fixture.window(), Qt::LeftButton, {}, {300, 200});
    QTest::mouseMove(&fixture.window(), {340, 180});
    QTest::mouseRelease(&fixture.window(), Qt::LeftButton, {}, {340, 180});
    const MapCamera moved = *fixture.map().cameraState().camera();
    EXPECT_NE(moved, framed);
    EXPECT_EQ(moved, panned(framed, viewport, 40, -20));
    // A short pan moves the drawn lines without drawing them again.
    ASSERT_TRUE(repainted(fixture.map(), fixture.map().sceneCount()));
    EXPECT_EQ(fixture.map().lineRenderCount(), lineRenders);

    // Hovering places the pins and neither moves the camera nor makes a new frame of the map.
    QCoreApplication::processEvents();
    const int scenes = fixture.map().sceneCount();
    fixture.model().hover(std::optional<double>(fixture.model().fullTimeRange().lo + 100));
    QCoreApplication::processEvents();
    const auto &pins = fixture.map().hoveredAnnotations()->rows();
    ASSERT_EQ(pins.size(), 2u);
    EXPECT_TRUE(pins[0].isShown);
    EXPECT_EQ(pins[0].name, "Me");
    EXPECT_EQ(*fixture.map().cameraState().camera(), moved);
    EXPECT_EQ(fixture.map().sceneCount(), scenes);

    const int scenesBeforeZoom = fixture.map().sceneCount();
    fixture.model().applyZoomMode(ZoomMode::canopy);
    ASSERT_TRUE(fixture.model().visibleMapRegionCache());
    EXPECT_EQ(*fixture.map().cameraState().camera(),
              regionCamera(*fixture.model().visibleMapRegionCache(), viewport));
    ASSERT_TRUE(repainted(fixture.map(), scenesBeforeZoom));
    EXPECT_EVENTUALLY(fixture.map().lineRenderCount() == lineRenders + 1);
}

TEST(FlightPathMapView, WheelDoubleClickAndCtrlDragMoveTheCamera) {
    MapViewFixture fixture;
    const MapCamera framed = *fixture.map().cameraState().camera();
    QWheelEvent wheel({150, 100}, {150, 100}, {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(&fixture.window(), &wheel);
    EXPECT_EQ(*fixture.map().cameraState().camera(),
              zoomedAt(framed, viewport, {150, 100}, zoomPerWheelNotch));

    QTest::mouseDClick(&fixture.window(), Qt::LeftButton, {}, {300, 200});
    EXPECT_NEAR(fixture.map().zoom(), framed.zoom + zoomPerWheelNotch + zoomPerDoubleClick, 1e-9);

    QTest::mousePress(&fixture.window(), Qt::LeftButton, Qt::ControlModifier, {400, 200});
    QTest::mouseMove(&fixture.window(), {300, 300});
    QTest::mouseRelease(&fixture.window(), Qt::LeftButton, Qt::ControlModifier, {300, 300});
    EXPECT_NEAR(fixture.map().mapRotation(), 90, 1e-9);
    fixture.map().resetNorth();
    EXPECT_EQ(fixture.map().mapRotation(), 0);
}

TEST(FlightPathMapView, AWheelZoomScalesTheLinesUntilTheGestureRests) {
    MapViewFixture fixture;
    ASSERT_TRUE(showsLines(fixture.map()));
    const int lineRenders = fixture.map().lineRenderCount();
    const int scenes = fixture.map().sceneCount();
    QWheelEvent wheel({300, 200}, {300, 200}, {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(&fixture.window(), &wheel);
    ASSERT_TRUE(repainted(fixture.map(), scenes));
    EXPECT_EQ(fixture.map().lineRenderCount(), lineRenders);
    // Once the camera rests, the lines are drawn sharp at the new zoom, once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fixture.map().lineRenderCount() > lineRenders; }, 2000));
    QTest::qWait(300);
    EXPECT_EQ(fixture.map().lineRenderCount(), lineRenders + 1);
}

TEST(FlightPathMapView, ANewSizeShowsTheOldLinesUntilTheNewOnesArriveThenAFrameOfThem) {
    MapViewFixture fixture;
    ASSERT_TRUE(showsLines(fixture.map()));
    const int lineRenders = fixture.map().lineRenderCount();
    // The lines drawn when each frame was made.
    std::vector<int> linesOfFrames;
    QObject::connect(&fixture.map(), &FlightPathMapView::sceneMade,
                     [&] { linesOfFrames.push_back(fixture.map().lineRenderCount()); });
    // Unlike a gesture, nothing else makes a frame later.
    fixture.map().setSize({640, 400});
    EXPECT_EVENTUALLY(!linesOfFrames.empty() && linesOfFrames.back() == lineRenders + 1);
    ASSERT_FALSE(linesOfFrames.empty());
    EXPECT_EQ(linesOfFrames.front(), lineRenders);
}

// Writes one PNG of `color` for every tile the camera shows, under z/x/y.png.
void writeTiles(const QString &folder, const MapCamera &camera, const QColor &color) {
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(color);
    for (TileKey key : tileKeys(visibleTileRange(camera, viewport))) {
        const QString path = QStringLiteral("%1/%2/%3/%4.png").arg(folder).arg(key.z).arg(key.x).arg(key.y);
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(image.save(path));
    }
}

TEST(FlightPathMapView, ShowsTilesFromAFileTemplateOrADarkBackground) {
    MapViewFixture fixture;
    const QImage plain = fixture.window().grabWindow();
    EXPECT_EQ(plain.pixelColor(5, 5), QColor(0x1b, 0x1e, 0x23));

    QTemporaryDir tiles;
    const QColor tileColor(40, 160, 90);
    writeTiles(tiles.path(), *fixture.map().cameraState().camera(), tileColor);
    fixture.map().setTileAttribution("Test tiles");
    fixture.map().setTileURLTemplate(QUrl::fromLocalFile(tiles.path()).toString() + "/{z}/{x}/{y}.png");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return fixture.window().grabWindow().pixelColor(5, 5) == tileColor; }, 5000));
    const QImage shown = fixture.window().grabWindow();
    EXPECT_EQ(shown.pixelColor(595, 5), tileColor);
    EXPECT_EQ(shown.pixelColor(5, 395), tileColor);
}

} // namespace
} // namespace korvanta
