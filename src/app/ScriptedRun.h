#pragma once

#include "app/AppOptions.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <atomic>

namespace korvanta {

class KorvantaModel;

// Carries out the command-line options once the window is up: opens the folders, chooses a jump when
// asked, waits until loading has ended and shows the loaded jump as asked (its chart series, a track
// hidden, zoomed, hovered). A scripted start then saves the window's picture or prints the start-up
// times and quits, and gives up with an error after two minutes; any other start leaves the app to the
// user.
class ScriptedRun : public QObject {
    Q_OBJECT
public:
    // `sinceStart` runs from the start of the process.
    ScriptedRun(AppOptions options, KorvantaModel &model, QQuickWindow &window, QElapsedTimer sinceStart,
                QObject *parent = nullptr);

    void start();

private:
    void firstFrameShown();
    void noteFrameTime();
    void loadingChanged();
    void finish();
    void showJumpAsAsked();
    void capture();

    AppOptions options_;
    KorvantaModel &model_;
    QQuickWindow &window_;
    QElapsedTimer sinceStart_;
    // Written on the render thread at each frame until the jump list is reported.
    std::atomic<qint64> firstFrameMs_ = -1;
    std::atomic<qint64> lastFrameMs_ = -1;
    std::atomic<qint64> longestFrameGapMs_ = 0;
    std::atomic<qint64> longestFrameGapEndMs_ = 0;
    std::atomic<int> framesBeforeList_ = 0;
    bool hasShownFrame_ = false;
    std::atomic<bool> hasReportedList_ = false;
    bool hasSelected_ = false;
    bool isFinishing_ = false;
};

} // namespace korvanta
