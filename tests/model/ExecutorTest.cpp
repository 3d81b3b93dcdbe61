#include "fakes/ManualExecutor.h"
#include "model/ThreadPoolExecutor.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <atomic>
#include <gmock/gmock.h>
#include <memory>

namespace korvanta {

TEST(ThreadPoolExecutor, RunsTasksOffTheMainThreadAndTheirResultsOnIt) {
    ThreadPoolExecutor executor;
    QThread *const mainThread = QThread::currentThread();
    std::atomic<QThread *> backgroundThread = nullptr;
    QThread *resultThread = nullptr;
    int result = 0;

    executor.runInBackground([&] {
        backgroundThread = QThread::currentThread();
        const int computed = 6 * 7;
        executor.postToMain([&, computed] {
            resultThread = QThread::currentThread();
            result = computed;
        });
    });

    ASSERT_TRUE(QTest::qWaitFor([&] { return result != 0; }, 5000)) << "no result within 5 s";
    EXPECT_EQ(result, 42);
    EXPECT_NE(backgroundThread.load(), mainThread);
    EXPECT_EQ(resultThread, mainThread);
}

TEST(ThreadPoolExecutor, DeliversToTheMainThreadOnlyFromItsEventLoop) {
    ThreadPoolExecutor executor;
    bool ran = false;
    executor.postToMain([&] { ran = true; });
    EXPECT_FALSE(ran);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}

// The executor goes with its owner: a result that arrives later must not reach an owner that is gone.
TEST(ThreadPoolExecutor, DropsResultsNotDeliveredWhenDestroyed) {
    auto ran = std::make_shared<std::atomic<bool>>(false);
    {
        ThreadPoolExecutor executor;
        executor.runInBackground([&executor, ran] {
            QThread::msleep(50);
            executor.postToMain([ran] { *ran = true; });
        });
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(*ran);
}

TEST(ManualExecutor, RunsHeldTasksInTheOrderTheTestPicks) {
    ManualExecutor executor;
    std::vector<int> order;
    for (int task = 1; task <= 3; ++task)
        executor.runInBackground([&, task] { executor.postToMain([&, task] { order.push_back(task); }); });

    executor.runBackground(2);
    executor.runBackground(0);
    EXPECT_EQ(executor.backgroundCount(), 1u);
    executor.runMain(1);
    executor.runAll();
    EXPECT_THAT(order, testing::ElementsAre(1, 3, 2));
}

} // namespace korvanta
