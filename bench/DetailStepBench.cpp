// The GUI thread's cost of a step to another jump (Down, Up) and of a zoom (Space) in the running app: the
// real Main.qml with the real model, opened on the given folders. For each key, the GUI thread's CPU time
// from the key until the end of the scene-graph sync of the frame that shows the result: the new jump's
// page with its map lines, or the zoom's new lines. Prints the medians, the wall time to that frame's swap
// and the frames it took. The main folder needs two jumps or more; the steps go between its first two.
//   korvanta_detail_step_bench [--count N] MAIN_FOLDER [COMPANION_FOLDER...]
// Run it under Xvfb (or offscreen); the machine's other load shows in the figures, so take several runs.
#include "app/DottedVersion.h"
#include "app/UnitsSetting.h"
#include "app/UpdateChecker.h"
#include "detail/map/FlightPathMapView.h"
#include "model/JsonSettingsStore.h"
#include "model/KorvantaModel.h"
#include "model/LocalFolderAccess.h"
#include "model/ThreadPoolExecutor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <functional>
#include <pthread.h>
#include <vector>

Q_IMPORT_QML_PLUGIN(KorvantaPlugin)
Q_IMPORT_QML_PLUGIN(Korvanta_ContentPlugin)
Q_IMPORT_QML_PLUGIN(Korvanta_DetailPlugin)
Q_IMPORT_QML_PLUGIN(Korvanta_MapPlugin)
Q_IMPORT_QML_PLUGIN(Korvanta_OverviewPlugin)

namespace korvanta {
namespace {

constexpr int timeoutMs = 20'000;

double millisecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

bool waitFor(const std::function<bool()> &done) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

FlightPathMapView *shownMap(QQuickItem *item) {
    if (!item->isVisible()) return nullptr;
    if (auto *map = qobject_cast<FlightPathMapView *>(item)) return map;
    for (QQuickItem *child : item->childItems())
        if (FlightPathMapView *map = shownMap(child)) return map;
    return nullptr;
}

// Lets the window finish what a key started (tiles, late frames) before the next key; idle, unlike a loop
// of processEvents, which would spin on the GUI thread.
void settle() {
    QEventLoop loop;
    QTimer::singleShot(150, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Figures {
    std::vector<double> cpu;
    std::vector<double> wall;
    std::vector<double> frames;
};

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void print(const char *what, const Figures &figures) {
    std::printf(
        "%-6s n=%zu  GUI CPU to synced frame: median %.1f ms, max %.1f ms;  wall to swap: median %.1f ms;"
        "  frames: median %.0f\n",
        what, figures.cpu.size(), median(figures.cpu),
        figures.cpu.empty() ? 0 : *std::max_element(figures.cpu.begin(), figures.cpu.end()),
        median(figures.wall), median(figures.frames));
}

// Watches the window's frames for the one that shows what a key brought about.
class FrameWatch {
public:
    explicit FrameWatch(QQuickWindow &window)
        : window_(window) {
        pthread_getcpuclockid(pthread_self(), &guiClock_);
        // Sync and swap may run on the render thread; the GUI thread waits during the sync, so the state
        // read there holds still.
        QObject::connect(
            &window, &QQuickWindow::afterSynchronizing, &window, [this] { synced(); }, Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window, [this] { swapped(); }, Qt::DirectConnection);
    }

    // Sends `key` and waits for the first frame for which `isShown` holds; adds its figures.
    bool measure(Qt::Key key, std::function<bool()> isShown, Figures &figures) {
        isShown_ = std::move(isShown);
        frames_ = 0;
        cpuAtSync_ = -1;
        isSwapped_ = false;
        wall_.start();
        cpuAtKey_ = millisecondsOn(guiClock_);
        isArmed_ = true;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QEventLoop loop;
        loop_ = &loop;
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        QCoreApplication::sendEvent(&window_, &press);
        QCoreApplication::sendEvent(&window_, &release);
        if (!isSwapped_) loop.exec();
        loop_ = nullptr;
        if (!isSwapped_) return false;
        figures.cpu.push_back(cpuAtSync_ - cpuAtKey_);
        figures.wall.push_back(wallAtSwap_);
        figures.frames.push_back(frames_);
        return true;
    }

private:
    void synced() {
        if (!isArmed_) return;
        ++frames_;
        if (!isShown_()) return;
        cpuAtSync_ = millisecondsOn(guiClock_);
        isArmed_ = false;
        isAwaitingSwap_ = true;
    }
    void swapped() {
        if (!isAwaitingSwap_) return;
        isAwaitingSwap_ = false;
        wallAtSwap_ = static_cast<double>(wall_.nsecsElapsed()) / 1e6;
        isSwapped_ = true;
        QMetaObject::invokeMethod(loop_, &QEventLoop::quit, Qt::QueuedConnection);
    }

    QQuickWindow &window_;
    clockid_t guiClock_{};
    std::function<bool()> isShown_;
    QEventLoop *loop_ = nullptr;
    QElapsedTimer wall_;
    double cpuAtKey_ = 0;
    double cpuAtSync_ = 0;
    double wallAtSwap_ = 0;
    int frames_ = 0;
    std::atomic<bool> isArmed_ = false;
    std::atomic<bool> isAwaitingSwap_ = false;
    std::atomic<bool> isSwapped_ = false;
};

int run(const QStringList &arguments) {
    int count = 20;
    QStringList folders;
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QStringLiteral("--count") && i + 1 < arguments.size())
            count = arguments[++i].toInt();
        else
            folders.append(arguments[i]);
    }
    if (folders.isEmpty()) {
        std::fprintf(stderr,
                     "usage: korvanta_detail_step_bench [--count N] MAIN_FOLDER [COMPANION_FOLDER...]\n");
        return 2;
    }

    QTemporaryDir settingsFolder;
    JsonSettingsStore settings(settingsFolder.path());
    LocalFolderAccess folderAccess;
    ThreadPoolExecutor executor;
    KorvantaModel model(settings, folderAccess, executor);
    UnitsSetting unitsSetting(settings);
    UpdateChecker updateChecker(DottedVersion::parse("1.0.0").value());
    QObject folderPicker;
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.setInitialProperties({{QStringLiteral("korvantaModel"), QVariant::fromValue(&model)},
                                 {QStringLiteral("updateChecker"), QVariant::fromValue(&updateChecker)},
                                 {QStringLiteral("unitsSetting"), QVariant::fromValue(&unitsSetting)},
                                 {QStringLiteral("folderPicker"), QVariant::fromValue(&folderPicker)}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Korvanta/Main.qml")));
    auto *window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().front());
    if (!window) return 1;
    window->resize(1200, 700);
    window->show();
    window->requestActivate();

    model.openFolder(folders.front());
    if (!waitFor([&] { return !model.isLoading() && !model.jumpGroups().empty(); })) return 1;
    for (const QString &companion : folders.sliced(1)) {
        const std::size_t jumpers = model.jumpers().size();
        model.addCompanionFolder(companion);
        if (!waitFor([&] { return !model.isLoading() && model.jumpers().size() == jumpers + 1; })) return 1;
    }
    if (model.jumpGroups().size() < 2) {
        std::fprintf(stderr, "the main folder holds fewer than two jumps\n");
        return 2;
    }

    FrameWatch watch(*window);
    // The map shown, and how many images of lines it had shown before the key.
    QPointer<FlightPathMapView> map;
    int linesBefore = 0;
    bool isApplied = false;
    const auto prepare = [&] {
        isApplied = false;
        map = shownMap(window->contentItem());
        linesBefore = map ? map->lineRenderCount() : 0;
    };
    QObject::connect(&model, &KorvantaModel::isLoadingChanged, [&] {
        if (model.isLoading()) return;
        isApplied = true;
        FlightPathMapView *shown = shownMap(window->contentItem());
        // A map made anew counts its lines from none.
        if (shown != map) linesBefore = 0;
        map = shown;
    });
    const auto linesShown = [&] { return map && map->lineRenderCount() > linesBefore; };
    const auto stepped = [&] { return isApplied && linesShown(); };

    // Into the first jump, settled, before anything is measured.
    Figures unused;
    prepare();
    if (!watch.measure(Qt::Key_Down, stepped, unused)) return 1;
    settle();
    std::printf("tracks: %zu, render loop: %s\n", model.tracks().size(),
                qEnvironmentVariable("QSG_RENDER_LOOP", QStringLiteral("default")).toUtf8().constData());

    Figures steps;
    Figures zooms;
    for (int i = 0; i < count; ++i) {
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
            prepare();
            if (!watch.measure(key, stepped, steps)) return 1;
            settle();
        }
        for (int zoom = 0; zoom < 2; ++zoom) {
            prepare();
            if (!watch.measure(Qt::Key_Space, linesShown, zooms)) return 1;
            settle();
        }
    }
    print("step", steps);
    print("zoom", zooms);
    return 0;
}

} // namespace
} // namespace korvanta

int main(int argc, char *argv[]) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    return korvanta::run(QApplication::arguments());
}
