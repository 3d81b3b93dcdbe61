#include "fakes/ManualExecutor.h"
#include "model/ThreadPoolExecutor.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QThreadPool>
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

TEST(ThreadPoolExecutor, KeepsCoresForThePainting) {
    EXPECT_EQ(backgroundThreadCount(1), 1);
    for (int cores : {2, 4, 8, 15, 64}) {
        EXPECT_GE(backgroundThreadCount(cores), 1) << cores;
        EXPECT_LT(backgroundThreadCount(cores), cores) << cores;
    }
}

// Parallel work runs on the executor's own threads, as many as it has while the task waits, never on Qt's
// global pool; every index once.
TEST(ThreadPoolExecutor, RunsParallelWorkOnItsOwnThreadsOnly) {
    ThreadPoolExecutor executor(3);
    std::vector<std::atomic<int>> runs(500);
    std::atomic<int> runsWhileGlobalPoolBusy = 0;
    QMutex mutex;
    QSet<QThread *> threads;
    std::atomic<bool> isDone = false;

    executor.runInBackground([&] {
        executor.runInParallel(runs.size(), [&](std::size_t index) {
            ++runs[index];
            if (QThreadPool::globalInstance()->activeThreadCount() > 0) ++runsWhileGlobalPoolBusy;
            QThread::usleep(200); // long enough for the others to join in
            const QMutexLocker lock(&mutex);
            threads.insert(QThread::currentThread());
        });
        isDone = true;
    });

    ASSERT_TRUE(QTest::qWaitFor([&] { return isDone.load(); }, 10'000)) << "not done within 10 s";
    EXPECT_TRUE(std::ranges::all_of(runs, [](const std::atomic<int> &count) { return count == 1; }));
    EXPECT_EQ(runsWhileGlobalPoolBusy, 0);
    EXPECT_GE(threads.size(), 2);
    EXPECT_LE(threads.size(), 3);
    EXPECT_FALSE(threads.contains(QThread::currentThread()));
}

// Background tasks that fill every thread and each wait for parallel work of their own still finish.
TEST(ThreadPoolExecutor, FinishesParallelWorkOfTasksThatFillThePool) {
    ThreadPoolExecutor executor(2);
    std::atomic<int> runs = 0;
    std::atomic<int> tasksDone = 0;
    for (int task = 0; task < 4; ++task) {
        executor.runInBackground([&] {
            executor.runInParallel(50, [&](std::size_t) {
                ++runs;
                QThread::usleep(100);
            });
            ++tasksDone;
        });
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return tasksDone == 4; }, 10'000)) << "not done within 10 s";
    EXPECT_EQ(runs, 200);
}

TEST(ManualExecutor, RunsParallelWorkAtOnceInIndexOrder) {
    ManualExecutor executor;
    std::vector<std::size_t> order;
    executor.runInParallel(3, [&](std::size_t index) { order.push_back(index); });
    EXPECT_THAT(order, testing::ElementsAre(0, 1, 2));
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
