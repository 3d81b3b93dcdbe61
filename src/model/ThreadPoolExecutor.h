#pragma once

#include "model/Executor.h"

#include <QObject>
#include <QThread>
#include <QThreadPool>

namespace korvanta {

// How many threads the background work gets on a machine with `cores` cores: fewer than the cores, so
// that the window's painting, which runs on Qt's global pool and the render thread, keeps some.
int backgroundThreadCount(int cores);

// Background tasks and their parallel work on a pool of its own (never Qt's global pool, which the raster
// painter needs while we work); results reach the main thread as queued calls. Create it on the main
// thread. Destroying it waits for running tasks, and drops results not yet delivered.
class ThreadPoolExecutor : public Executor {
public:
    explicit ThreadPoolExecutor(int threadCount = backgroundThreadCount(QThread::idealThreadCount()));

    void runInBackground(std::function<void()> task) override;
    void postToMain(std::function<void()> task) override;
    void runInParallel(std::size_t count, const std::function<void(std::size_t)> &work) override;

private:
    QObject mainThreadContext_;
    // Declared last so that it is destroyed first, while the context can still receive posts.
    QThreadPool pool_;
};

} // namespace korvanta
