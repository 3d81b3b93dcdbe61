#include "model/ThreadPoolExecutor.h"

#include <QMetaObject>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <numeric>
#include <vector>

namespace korvanta {

// Half of the cores that the main and render threads leave: with more, a scan of a large folder delays the
// window's first frame on a busy machine; with fewer, it takes longer and paints no better.
int backgroundThreadCount(int cores) {
    return std::max(1, (cores - 2) / 2);
}

ThreadPoolExecutor::ThreadPoolExecutor(int threadCount) {
    pool_.setMaxThreadCount(threadCount);
}

void ThreadPoolExecutor::runInBackground(std::function<void()> task) {
    pool_.start(std::move(task));
}

void ThreadPoolExecutor::postToMain(std::function<void()> task) {
    QMetaObject::invokeMethod(&mainThreadContext_, std::move(task), Qt::QueuedConnection);
}

void ThreadPoolExecutor::runInParallel(std::size_t count, const std::function<void(std::size_t)> &work) {
    std::vector<std::size_t> indices(count);
    std::iota(indices.begin(), indices.end(), std::size_t{0});
    QFuture<void> done = QtConcurrent::map(&pool_, indices, [&work](std::size_t index) { work(index); });
    // The waiting task lends its thread to the work: tasks that fill the pool, each waiting for work of its
    // own, would otherwise wait for ever.
    pool_.releaseThread();
    done.waitForFinished();
    pool_.reserveThread();
}

} // namespace korvanta
