#include "app/ScriptedRun.h"

#include "content/SelectSidebarItem.h"
#include "content/ZoomCommand.h"
#include "model/KorvantaModel.h"

#include <QCoreApplication>
#include <QCursor>
#include <QScreen>
#include <QTimer>
#include <cstdio>

namespace korvanta {

namespace {

constexpr int giveUpAfterMilliseconds = 120'000;
// Lets the last changes reach the screen (a dialog's opening, a busy indicator stopping) before the
// picture is taken.
constexpr int settleMilliseconds = 500;

} // namespace

ScriptedRun::ScriptedRun(AppOptions options, KorvantaModel &model, QQuickWindow &window,
                         QElapsedTimer sinceStart, QObject *parent)
    : QObject(parent)
    , options_(std::move(options))
    , model_(model)
    , window_(window)
    , sinceStart_(sinceStart) {}

void ScriptedRun::start() {
    // A pointer left over the window would hover a chart row in the picture, or clear the hovered time
    // asked for when it leaves; a corner of the screen is outside the window, which is smaller.
    if (!options_.screenshot.isEmpty() && window_.screen())
        QCursor::setPos(window_.screen(), window_.screen()->geometry().bottomRight());
    // Timed where the frame is swapped: a queued call would wait for the main thread, which may be the
    // one holding frames up.
    if (options_.printTimings)
        connect(&window_, &QQuickWindow::frameSwapped, this, &ScriptedRun::noteFrameTime,
                Qt::DirectConnection);
    connect(&window_, &QQuickWindow::frameSwapped, this, &ScriptedRun::firstFrameShown);
    connect(&model_, &KorvantaModel::isLoadingChanged, this, &ScriptedRun::loadingChanged);
    // Only a run that quits by itself gives up: a user's app stays however long a folder takes.
    if (startKindOf(options_) == StartKind::scripted)
        QTimer::singleShot(giveUpAfterMilliseconds, this, [] {
            std::fputs("korvanta: loading did not end in time\n", stderr);
            QCoreApplication::exit(2);
        });

    if (options_.overviewMode) model_.setOverviewMode(*options_.overviewMode);
    if (!options_.mainFolder.isEmpty()) model_.openFolder(options_.mainFolder);
    for (const QString &companion : options_.companions) model_.addCompanionFolder(companion);
}

void ScriptedRun::firstFrameShown() {
    if (hasShownFrame_) return;
    hasShownFrame_ = true;
    if (options_.printTimings)
        std::fprintf(stderr, "first frame: %lld ms, seen by the main thread at %lld ms\n",
                     static_cast<long long>(firstFrameMs_.load()),
                     static_cast<long long>(sinceStart_.elapsed()));
    if (!model_.isLoading()) loadingChanged();
}

void ScriptedRun::noteFrameTime() {
    if (hasReportedList_) return;
    const qint64 now = sinceStart_.elapsed();
    if (firstFrameMs_ < 0) firstFrameMs_ = now;
    const qint64 last = lastFrameMs_.exchange(now);
    if (last >= 0 && now - last > longestFrameGapMs_) {
        longestFrameGapMs_ = now - last;
        longestFrameGapEndMs_ = now;
    }
    ++framesBeforeList_;
}

void ScriptedRun::loadingChanged() {
    if (model_.isLoading() || !hasShownFrame_) return;
    if (!hasReportedList_) {
        hasReportedList_ = true;
        if (options_.printTimings) {
            std::fprintf(stderr, "jump list: %lld ms, %zu jumps\n",
                         static_cast<long long>(sinceStart_.elapsed()), model_.jumpGroups().size());
            std::fprintf(
                stderr,
                "frames before the list: %d, the longest gap between them: %lld ms, ending at %lld ms\n",
                framesBeforeList_.load(), static_cast<long long>(longestFrameGapMs_.load()),
                static_cast<long long>(longestFrameGapEndMs_.load()));
        }
    }
    if (options_.select && !hasSelected_) {
        hasSelected_ = true;
        const auto index = static_cast<std::size_t>(*options_.select - 1);
        if (index < model_.jumpGroups().size()) {
            selectSidebarItem(model_, SidebarSelection::jumpGroup(model_.jumpGroups()[index]));
            return; // on again when the jump has loaded
        }
        std::fprintf(stderr, "korvanta: no jump %d in a list of %zu\n", *options_.select,
                     model_.jumpGroups().size());
    }
    finish();
}

void ScriptedRun::finish() {
    if (isFinishing_) return;
    isFinishing_ = true;
    // Once the load has ended for good: it re-applies the zoom after telling that loading has ended.
    QTimer::singleShot(0, this, &ScriptedRun::showJumpAsAsked);
    if (options_.screenshot.isEmpty()) {
        if (options_.printTimings) QCoreApplication::quit();
        return;
    }
    QTimer::singleShot(settleMilliseconds, this, &ScriptedRun::capture);
}

// Through the same operations as the page's controls, and in their order of effect: hiding a track
// re-spans a named zoom, so the zoom comes after it.
void ScriptedRun::showJumpAsAsked() {
    const bool isAsked = options_.chartSeries || options_.hiddenTrack || options_.zoomRange ||
                         options_.zoomButton || options_.hoverSeconds;
    if (!isAsked) return;
    if (model_.tracks().empty()) {
        std::fputs("korvanta: no jump is loaded to show as asked\n", stderr);
        return;
    }
    if (options_.chartSeries) {
        model_.setEnabledSeries(options_.chartSeries->series);
        model_.setEnabledDistanceSeries(options_.chartSeries->distanceSeries);
    }
    if (options_.hiddenTrack) {
        const auto index = static_cast<std::size_t>(*options_.hiddenTrack - 1);
        if (index < model_.tracks().size())
            model_.toggleTrackVisibility(model_.tracks()[index].id());
        else
            std::fprintf(stderr, "korvanta: no track %d in a jump of %zu\n", *options_.hiddenTrack,
                         model_.tracks().size());
    }
    if (options_.zoomButton) applyZoom(model_, zoomModeOf(*options_.zoomButton));
    if (options_.zoomRange) zoomToRange(model_, *options_.zoomRange);
    if (options_.hoverSeconds) model_.hover(options_.hoverSeconds);
}

void ScriptedRun::capture() {
    const bool isSaved = window_.grabWindow().save(options_.screenshot, "PNG");
    if (!isSaved) std::fprintf(stderr, "korvanta: cannot write %s\n", qPrintable(options_.screenshot));
    QCoreApplication::exit(isSaved ? 0 : 1);
}

} // namespace korvanta
