#include "ModelFixture.h"
#include "model/LocalFolderAccess.h"
#include "model/ThreadPoolExecutor.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QTest>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <functional>

namespace korvanta {

namespace {

// The most threads of Qt's global pool seen busy until `isDone`, looked at as often as the event loop
// lets the results in.
int busiestGlobalPoolUntil(const std::function<bool()> &isDone) {
    int busiest = 0;
    const QDeadlineTimer deadline(10'000);
    while (!isDone() && !deadline.hasExpired()) {
        busiest = std::max(busiest, QThreadPool::globalInstance()->activeThreadCount());
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(isDone()) << "not done within 10 s";
    return busiest;
}

// Counts the files whose access started, on the thread that reads them, while the global pool was busy.
class GlobalPoolWatchingAccess : public LocalFolderAccess {
public:
    bool startAccess(const QString &location) override {
        if (QThreadPool::globalInstance()->activeThreadCount() > 0) ++startsWhileGlobalPoolBusy;
        return LocalFolderAccess::startAccess(location);
    }

    std::atomic<int> startsWhileGlobalPoolBusy = 0;
};

} // namespace

// The production executor and folder access on a real folder: the rebuild and the load run on the pool
// and come back through the event loop.
TEST(KorvantaModelOnThreads, OpensAFolderAndLoadsAJump) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath("me"));
    const QString me = root.filePath("me");
    writeTrackFile(me + "/jump.csv");

    InMemorySettingsStore settings;
    LocalFolderAccess access;
    ThreadPoolExecutor executor;
    KorvantaModel model(settings, access, executor, QLocale(QLocale::German, QLocale::Germany));

    model.openFolder(me);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.isLoading(); }, 10'000)) << "no jump list within 10 s";
    ASSERT_EQ(model.jumpGroups().size(), 1u);
    EXPECT_EQ(model.sidebarSelection(), SidebarSelection::overview());

    const JumpGroup group = model.jumpGroups().front();
    model.setSelectedGroup(group);
    model.setSidebarSelection(SidebarSelection::jumpGroup(group));
    model.loadGroup(group);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.isLoading(); }, 10'000)) << "no jump within 10 s";
    EXPECT_FALSE(model.errorMessage());
    ASSERT_EQ(model.tracks().size(), 1u);
    EXPECT_EQ(model.tracks().front().file().fileName, "jump");
    EXPECT_TRUE(model.zoomRange());
}

// Qt's raster painter draws on its global pool: a scan or a load that took the pool's threads would stop
// the window painting until it ended.
TEST(KorvantaModelOnThreads, LeavesQtsGlobalPoolFreeWhileScanningAndLoading) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath("me") && QDir(root.path()).mkpath("friend"));
    const QString me = root.filePath("me");
    const QString friendFolder = root.filePath("friend");
    for (int jump = 0; jump < 80; ++jump) writeTrackFile(me + QString("/jump-%1.csv").arg(jump), 3600 * jump);
    writeTrackFile(friendFolder + "/jump.csv", 10); // joins the oldest jump

    InMemorySettingsStore settings;
    GlobalPoolWatchingAccess access;
    ThreadPoolExecutor executor;
    KorvantaModel model(settings, access, executor, QLocale(QLocale::German, QLocale::Germany));
    const auto isDone = [&] { return !model.isLoading(); };

    model.openFolder(me);
    model.addCompanionFolder(friendFolder);
    EXPECT_EQ(busiestGlobalPoolUntil(isDone), 0) << "scan";
    ASSERT_EQ(model.jumpGroups().size(), 80u);

    const JumpGroup group = model.jumpGroups().back();
    ASSERT_EQ(group.companionEntries.size(), 1u);
    model.setSelectedGroup(group);
    model.setSidebarSelection(SidebarSelection::jumpGroup(group));
    // The second load of the same jump compares its chart data, point by point, with the first's.
    for (const char *load : {"first load", "second load"}) {
        model.loadGroup(group);
        EXPECT_EQ(busiestGlobalPoolUntil(isDone), 0) << load;
        EXPECT_EQ(model.tracks().size(), 2u) << load;
    }
    EXPECT_EQ(access.startsWhileGlobalPoolBusy, 0);
}

} // namespace korvanta
