#include "ModelFixture.h"
#include "model/LocalFolderAccess.h"
#include "model/ThreadPoolExecutor.h"

#include <QDir>
#include <QTest>

namespace korvanta {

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

} // namespace korvanta
