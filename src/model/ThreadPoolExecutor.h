#pragma once

#include "model/Executor.h"

#include <QObject>
#include <QThreadPool>

namespace korvanta {

// Background tasks on a pool of its own; results reach the main thread as queued calls. Create it on the
// main thread. Destroying it waits for running tasks, and drops results not yet delivered.
class ThreadPoolExecutor : public Executor {
public:
    void runInBackground(std::function<void()> task) override;
    void postToMain(std::function<void()> task) override;

private:
    QObject mainThreadContext_;
    // Declared last so that it is destroyed first, while the context can still receive posts.
    QThreadPool pool_;
};

} // namespace korvanta
