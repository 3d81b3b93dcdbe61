// The GUI thread's cost of hovering the charts in the running detail page: the real QML with the real
// model and a jump loaded from the folders given, a pointer swept across every chart row. Each move is
// timed in the GUI thread's CPU time from the input event to the end of the scene graph's sync of the
// frame it caused (the basic render loop, so that polish and sync run on this thread); the next move is
// sent once that frame is swapped. Prints the median and 90th percentile.
//   korvanta_hover_bench MAIN_FOLDER [COMPANION_FOLDER...] [--moves N] [--size WxH]
// Run it on a real window system or under Xvfb (offscreen works too).
#include "model/JsonSettingsStore.h"
#include "model/KorvantaModel.h"
#include "model/LocalFolderAccess.h"
#include "model/ThreadPoolExecutor.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>
#include <vector>

Q_IMPORT_QML_PLUGIN(Korvanta_ContentPlugin)
Q_IMPORT_QML_PLUGIN(Korvanta_DetailPlugin)
Q_IMPORT_QML_PLUGIN(Korvanta_MapPlugin)

namespace korvanta {
namespace {

struct Options {
    QString mainFolder;
    QStringList companionFolders;
    int moves = 400;
    QSize size{1200, 700};
};

std::optional<Options> parseOptions(const QStringList &arguments) {
    Options options;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--moves") && i + 1 < arguments.size()) {
            options.moves = arguments[++i].toInt();
        } else if (argument == QLatin1String("--size") && i + 1 < arguments.size()) {
            const QStringList parts = arguments[++i].split(QLatin1Char('x'));
            if (parts.size() != 2) return std::nullopt;
            options.size = QSize(parts[0].toInt(), parts[1].toInt());
        } else if (options.mainFolder.isEmpty()) {
            options.mainFolder = argument;
        } else {
            options.companionFolders.append(argument);
        }
    }
    if (options.mainFolder.isEmpty() || options.moves < 1 || options.size.isEmpty()) return std::nullopt;
    return options;
}

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Runs the event loop until `done` holds, or gives up after `timeoutMs`. It sleeps between events: a
// loop that polls would add its own CPU time to every move.
bool waitFor(const std::function<bool()> &done, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    QTimer wake; // to look at the clock while nothing else happens
    wake.start(5);
    while (!done()) {
        if (timer.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

double percentile(std::vector<double> values, double fraction) {
    std::ranges::sort(values);
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

void collectCharts(QQuickItem *item, std::vector<QQuickItem *> &charts) {
    if (item->inherits("korvanta::StaticChartItem") && item->isVisible()) charts.push_back(item);
    for (QQuickItem *child : item->childItems()) collectCharts(child, charts);
}

// The pointer positions, in window coordinates: sweeps across each chart's plot in turn, 40 steps each.
std::vector<QPointF> sweepPositions(QQuickItem &root, int moves) {
    std::vector<QQuickItem *> charts;
    collectCharts(&root, charts);
    std::vector<QPointF> positions;
    if (charts.empty()) return positions;
    constexpr int stepsPerSweep = 40;
    for (int i = 0; static_cast<int>(positions.size()) < moves; ++i) {
        QQuickItem *chart = charts[static_cast<std::size_t>(i / stepsPerSweep) % charts.size()];
        const QRectF plot = chart->property("plotRect").toRectF();
        const double fraction = 0.05 + 0.9 * (i % stepsPerSweep) / (stepsPerSweep - 1.0);
        positions.push_back(chart->mapToScene({plot.x() + plot.width() * fraction, plot.center().y()}));
    }
    return positions;
}

int run(const Options &options) {
    QTemporaryDir config;
    JsonSettingsStore settings(config.path());
    LocalFolderAccess access;
    ThreadPoolExecutor executor;
    KorvantaModel model(settings, access, executor);
    model.openFolder(options.mainFolder);
    for (const QString &folder : options.companionFolders) model.addCompanionFolder(folder);
    const auto companionsMatched = [&] {
        return !model.isLoading() && !model.jumpGroups().empty() &&
               std::ranges::any_of(model.jumpGroups(), [&](const JumpGroup &group) {
                   return group.companionEntries.size() >=
                          static_cast<std::size_t>(options.companionFolders.size());
               });
    };
    if (!waitFor(companionsMatched, 60000)) {
        std::fprintf(stderr, "no jump with a track of every companion folder\n");
        return 1;
    }
    const JumpGroup group = *std::ranges::max_element(
        model.jumpGroups(), {}, [](const JumpGroup &g) { return g.companionEntries.size(); });
    model.setSelectedGroup(group);
    model.setSidebarSelection(SidebarSelection::jumpGroup(group));
    model.loadGroup(group);
    if (!waitFor(
            [&] { return model.tracks().size() == group.companionEntries.size() + 1 && !model.isLoading(); },
            60000)) {
        std::fprintf(stderr, "the jump did not load\n");
        return 1;
    }

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setInitialProperties({{QStringLiteral("model"), QVariant::fromValue(&model)}});
    view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Korvanta/Detail/JumpDetailView.qml")));
    if (!view.rootObject()) return 1;
    view.resize(options.size);
    view.show();

    // The end of each frame's sync, and its swap, on this thread (the basic render loop).
    std::optional<double> syncedAt;
    bool isSwapped = false;
    QObject::connect(&view, &QQuickWindow::afterSynchronizing, &view, [&] {
        if (!syncedAt) syncedAt = threadCpuMs();
    });
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] { isSwapped = true; });
    if (!waitFor([&] { return isSwapped; }, 10000)) return 1;
    waitFor([] { return false; }, 500);

    const std::vector<QPointF> positions = sweepPositions(*view.rootObject(), options.moves);
    if (positions.empty()) {
        std::fprintf(stderr, "no chart shown\n");
        return 1;
    }
    std::vector<double> costs;
    int framesMissed = 0;
    for (const QPointF &at : positions) {
        syncedAt.reset();
        isSwapped = false;
        const double start = threadCpuMs();
        QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &move);
        const double handled = threadCpuMs();
        if (!waitFor([&] { return isSwapped; }, 200)) ++framesMissed;
        costs.push_back((syncedAt ? *syncedAt : handled) - start);
    }
    std::printf("%d pointer moves over %zu tracks at %dx%d (%d without a frame)\n",
                static_cast<int>(costs.size()), model.tracks().size(), options.size.width(),
                options.size.height(), framesMissed);
    std::printf("GUI-thread CPU per move, input to end of sync: median %.3f ms, 90th percentile %.3f ms\n",
                percentile(costs, 0.5), percentile(costs, 0.9));
    return 0;
}

} // namespace
} // namespace korvanta

int main(int argc, char **argv) {
    // Polish and sync on the GUI thread, where they are timed.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    const auto options = korvanta::parseOptions(QGuiApplication::arguments());
    if (!options) {
        std::fprintf(stderr, "usage: korvanta_hover_bench MAIN_FOLDER [COMPANION_FOLDER...] [--moves N] "
                             "[--size WxH]\n");
        return 2;
    }
    return korvanta::run(*options);
}
