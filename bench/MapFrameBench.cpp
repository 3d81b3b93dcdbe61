// Frame times of the flight-path map while it is panned and zoomed: a jump of four 18,000-sample tracks
// shown at 800 × 700, 60 frames of a mouse drag, then 60 frames of wheel steps, each step sent once the
// previous frame was swapped. Prints the median, 90th percentile and longest interval between swaps.
//   korvanta_map_frame_bench [--tiles]   (--tiles: under generated file:// tiles)
// Run it on a real window system or under Xvfb; QSG_RHI_BACKEND picks the graphics API.
#include "datagen/SyntheticJump.h"
#include "detail/map/MapCamera.h"
#include "detail/map/TileRange.h"
#include "detail/map/WebMercator.h"
#include "model/JsonSettingsStore.h"
#include "model/KorvantaModel.h"
#include "model/LocalFolderAccess.h"
#include "model/ThreadPoolExecutor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QMutex>
#include <QPainter>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtQml/QQmlExtensionPlugin>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <vector>

Q_IMPORT_QML_PLUGIN(Korvanta_MapPlugin)

namespace korvanta {
namespace {

constexpr std::size_t samplesPerTrack = 18'000;
constexpr int trackCount = 4;
constexpr int panFrames = 60;
constexpr int zoomFrames = 60;
constexpr QSize viewSize(800, 700);

// Runs the event loop until `done` holds, or gives up after `timeoutMs`.
bool waitFor(const std::function<bool()> &done, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// One folder per jumper, each with one track file, the recordings starting three seconds apart.
QStringList writeJumpers(const QDir &root) {
    QStringList folders;
    for (int seed = 1; seed <= trackCount; ++seed) {
        datagen::SyntheticJump jump = datagen::makeSyntheticJump(samplesPerTrack, 0.5, seed);
        for (FlySightDataPoint &sample : jump.samples) sample.time.microseconds += seed * 3'000'000;
        const QString folder = root.filePath(QStringLiteral("jumper%1").arg(seed));
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/track.csv"));
        if (!file.open(QIODevice::WriteOnly)) return {};
        file.write(QByteArray::fromStdString(datagen::plainLayoutText(jump.samples)));
        folders.append(folder);
    }
    return folders;
}

// A PNG for every tile around the bounds (three times their size) from zoom 10 down to the level that
// would take more than maxTiles, so that the map draws imagery without a network.
QString writeTiles(const QDir &root, const CoordinateBounds &bounds) {
    constexpr int maxTiles = 2000;
    const QString folder = root.filePath(QStringLiteral("tiles"));
    const double latitudeMargin = bounds.maxLatitude - bounds.minLatitude;
    const double longitudeMargin = bounds.maxLongitude - bounds.minLongitude;
    const Coordinate northWest{bounds.maxLatitude + latitudeMargin, bounds.minLongitude - longitudeMargin};
    const Coordinate southEast{bounds.minLatitude - latitudeMargin, bounds.maxLongitude + longitudeMargin};
    for (int z = 10; z <= maxTileZoom; ++z) {
        const WorldPoint from = worldPoint(northWest, z);
        const WorldPoint to = worldPoint(southEast, z);
        const int minX = static_cast<int>(from.x / tileSize), maxX = static_cast<int>(to.x / tileSize);
        const int minY = static_cast<int>(from.y / tileSize), maxY = static_cast<int>(to.y / tileSize);
        if ((maxX - minX + 1) * (maxY - minY + 1) > maxTiles) break;
        for (int x = minX; x <= maxX; ++x) {
            for (int y = minY; y <= maxY; ++y) {
                QImage image(256, 256, QImage::Format_RGB32);
                image.fill(QColor::fromHsv((x * 37 + y * 91 + z * 13) % 360, 90, 120));
                QPainter painter(&image);
                painter.setPen(QColor(230, 230, 230));
                painter.drawRect(0, 0, 255, 255);
                painter.drawText(image.rect(), Qt::AlignCenter,
                                 QStringLiteral("%1/%2/%3").arg(z).arg(x).arg(y));
                painter.end();
                const QString path = QStringLiteral("%1/%2/%3/%4.png").arg(folder).arg(z).arg(x).arg(y);
                QDir().mkpath(QFileInfo(path).path());
                image.save(path);
            }
        }
    }
    return QUrl::fromLocalFile(folder).toString() + QStringLiteral("/{z}/{x}/{y}.png");
}

void idle(int ms) {
    waitFor([] { return false; }, ms);
}

double percentile(std::vector<double> sorted, double fraction) {
    std::ranges::sort(sorted);
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[index];
}

// The script, one step per frame: a drag of `panFrames` steps (the press goes with the first), then
// `zoomFrames` wheel steps (the release goes with the first), a fifth of a notch each, half in and half
// out, at a point off the centre.
class Script {
public:
    explicit Script(QQuickWindow &window)
        : window_(window) {}

    // One step more than frames timed: the first frame only starts the clock.
    bool isDone() const { return step_ > panFrames + zoomFrames; }

    void next() {
        const QPointF centre(viewSize.width() / 2.0, viewSize.height() / 2.0);
        if (step_ < panFrames) {
            if (step_ == 0) send(QEvent::MouseButtonPress, centre, Qt::LeftButton);
            pointer_ = centre + QPointF(4.0 * (step_ + 1), 2.5 * (step_ + 1));
            send(QEvent::MouseMove, pointer_, Qt::LeftButton);
        } else {
            if (step_ == panFrames) send(QEvent::MouseButtonRelease, pointer_, Qt::NoButton);
            const int delta = step_ < panFrames + zoomFrames / 2 ? 24 : -24;
            const QPointF at = centre + QPointF(-120, 80);
            QWheelEvent wheel(at, window_.mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&window_, &wheel);
        }
        ++step_;
    }

private:
    void send(QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, window_.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&window_, &event);
    }

    QQuickWindow &window_;
    QPointF pointer_;
    int step_ = 0;
};

int run(bool withTiles) {
    QTemporaryDir root;
    const QStringList folders = writeJumpers(QDir(root.path()));
    if (folders.size() != trackCount) return 1;
    JsonSettingsStore settings(root.filePath(QStringLiteral("config")));
    LocalFolderAccess access;
    ThreadPoolExecutor executor;
    KorvantaModel model(settings, access, executor);
    model.openFolder(folders.front());
    for (const QString &folder : folders.mid(1)) model.addCompanionFolder(folder);
    if (!waitFor([&] { return !model.jumpGroups().empty(); }, 30000)) return 1;
    model.loadGroup(model.jumpGroups().front());
    if (!waitFor([&] { return model.tracks().size() == trackCount && !model.isLoading(); }, 60000)) {
        std::fprintf(stderr, "the jump did not load\n");
        return 1;
    }
    model.resetZoom();

    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setInitialProperties({{QStringLiteral("model"), QVariant::fromValue(&model)}});
    view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Korvanta/Map/FlightPathMap.qml")));
    if (!view.rootObject()) return 1;
    if (withTiles) {
        const auto bounds = contentBounds(model.visibleMapSegments(), model.jumpRunLine());
        view.rootObject()->setProperty("tileURLTemplate", writeTiles(QDir(root.path()), *bounds));
    }
    view.resize(viewSize);
    view.show();
    // Settle: the first frames, the tiles read from disk.
    std::atomic<int> swaps = 0;
    const auto counting = QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view, [&] { ++swaps; }, Qt::DirectConnection);
    if (!waitFor([&] { return swaps > 0; }, 10000)) return 1;
    idle(1500);
    QObject::disconnect(counting);

    // Swaps are timed on the thread that swaps; the script steps on the main thread.
    QMutex mutex;
    std::vector<qint64> swappedAt;
    QElapsedTimer clock;
    clock.start();
    Script script(view);
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view,
        [&] {
            const QMutexLocker lock(&mutex);
            if (swappedAt.size() <= panFrames + zoomFrames) swappedAt.push_back(clock.nsecsElapsed());
        },
        Qt::DirectConnection);
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view,
        [&] {
            if (!script.isDone()) script.next();
        },
        Qt::QueuedConnection);
    script.next();
    const auto recorded = [&] {
        const QMutexLocker lock(&mutex);
        return swappedAt.size() > panFrames + zoomFrames;
    };
    if (!waitFor(recorded, 60000)) {
        std::fprintf(stderr, "the map stopped drawing frames\n");
        return 1;
    }

    const QMutexLocker lock(&mutex);
    std::vector<double> intervals;
    for (std::size_t i = 1; i < swappedAt.size(); ++i)
        intervals.push_back(static_cast<double>(swappedAt[i] - swappedAt[i - 1]) / 1e6);
    if (intervals.empty()) return 1;
    const QObject *map = view.rootObject()->property("map").value<QObject *>();
    std::printf("%s, %zu frames: median %.1f ms, p90 %.1f ms, max %.1f ms; lines drawn %d times in all\n",
                withTiles ? "with tiles" : "without tiles", intervals.size(), percentile(intervals, 0.5),
                percentile(intervals, 0.9), *std::ranges::max_element(intervals),
                map->property("lineRenderCount").toInt());
    return 0;
}

} // namespace
} // namespace korvanta

int main(int argc, char **argv) {
    QGuiApplication application(argc, argv);
    const bool withTiles = application.arguments().contains(QStringLiteral("--tiles"));
    return korvanta::run(withTiles);
}
