#include "model/ThreadPoolExecutor.h"

#include <QMetaObject>

namespace korvanta {

void ThreadPoolExecutor::runInBackground(std::function<void()> task) {
    pool_.start(std::move(task));
}

void ThreadPoolExecutor::postToMain(std::function<void()> task) {
    QMetaObject::invokeMethod(&mainThreadContext_, std::move(task), Qt::QueuedConnection);
}

} // namespace korvanta
