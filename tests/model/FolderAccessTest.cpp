#include "fakes/CountingFolderAccess.h"
#include "model/LocalFolderAccess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvanta {

namespace {

class LocalFolderAccessTest : public testing::Test {
protected:
    LocalFolderAccessTest() { QDir(root_.path()).mkpath("jumps/2024"); }

    QString path(const QString &name) const { return root_.filePath(name); }
    QString jumps() const { return path("jumps"); }

    LocalFolderAccess access;

private:
    QTemporaryDir root_;
};

} // namespace

TEST_F(LocalFolderAccessTest, ABookmarkResolvesToTheCleanedAbsolutePath) {
    const QString relative = QDir::current().relativeFilePath(jumps());
    for (const QString &picked : {jumps(), jumps() + "/2024/../.", jumps() + "/", relative}) {
        const auto bookmark = access.makeBookmark(picked);
        ASSERT_TRUE(bookmark) << picked.toStdString();
        const auto resolved = access.resolveBookmark(*bookmark);
        ASSERT_TRUE(resolved) << picked.toStdString();
        EXPECT_EQ(resolved->folder, jumps()) << picked.toStdString();
        EXPECT_FALSE(resolved->isStale);
    }
}

TEST_F(LocalFolderAccessTest, AFolderMadeAnewUnderTheSamePathIsStale) {
    const auto bookmark = access.makeBookmark(jumps());
    ASSERT_TRUE(bookmark);
    // The old folder is kept elsewhere, so the new one cannot reuse its inode.
    ASSERT_TRUE(QDir().rename(jumps(), path("old")));
    ASSERT_TRUE(QDir().mkdir(jumps()));

    const auto resolved = access.resolveBookmark(*bookmark);
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->folder, jumps());
    EXPECT_TRUE(resolved->isStale);

    // A new bookmark of the new folder is fresh again.
    EXPECT_FALSE(access.resolveBookmark(*access.makeBookmark(jumps()))->isStale);
}

TEST_F(LocalFolderAccessTest, ABookmarkOfAFolderThatIsGoneDoesNotResolve) {
    const QByteArray bookmark = *access.makeBookmark(path("jumps/2024"));
    ASSERT_TRUE(QDir(path("jumps/2024")).removeRecursively());
    EXPECT_FALSE(access.resolveBookmark(bookmark));

    // A file in its place is no folder either.
    QFile file(path("jumps/2024"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(access.resolveBookmark(bookmark));
}

TEST_F(LocalFolderAccessTest, BytesThatAreNoBookmarkDoNotResolve) {
    const QByteArray bookmark = *access.makeBookmark(jumps());
    QByteArray otherVersion = bookmark;
    otherVersion[5] = 2; // the low byte of the version, which follows the four-byte mark
    const QByteArray cases[] = {{},
                                "garbage",
                                bookmark.chopped(1),
                                bookmark + '\0',
                                otherVersion,
                                CountingFolderAccess().makeBookmark(jumps()).value()};
    for (const QByteArray &bytes : cases) EXPECT_FALSE(access.resolveBookmark(bytes)) << bytes.toHex().data();
}

TEST_F(LocalFolderAccessTest, OnlyFoldersCanBeBookmarkedAndAccessed) {
    QFile file(path("jumps/a.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_EQ(mkfifo(QFile::encodeName(path("jumps/y.csv")).constData(), 0600), 0);

    EXPECT_TRUE(access.startAccess(jumps()));
    for (const QString &notAFolder : {path("jumps/a.csv"), path("jumps/y.csv"), path("missing"), QString()}) {
        EXPECT_FALSE(access.makeBookmark(notAFolder)) << notAFolder.toStdString();
        EXPECT_FALSE(access.startAccess(notAFolder)) << notAFolder.toStdString();
    }
}

TEST_F(LocalFolderAccessTest, AFolderThatCannotBeListedOrEnteredIsRefused) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every folder";
    for (const auto mode : {S_IWUSR | S_IXUSR, S_IRUSR | S_IWUSR}) {
        ASSERT_EQ(chmod(QFile::encodeName(jumps()).constData(), mode), 0);
        EXPECT_FALSE(access.startAccess(jumps())) << mode;
    }
    chmod(QFile::encodeName(jumps()).constData(), S_IRWXU);
}

TEST(CountingFolderAccess, IsBalancedOnlyWhenEveryGrantedAccessIsStoppedOnce) {
    CountingFolderAccess access;
    access.refused = {"/refused"};

    EXPECT_FALSE(access.startAccess("/refused"));
    EXPECT_TRUE(access.startAccess("/a"));
    EXPECT_TRUE(access.startAccess("/a"));
    EXPECT_TRUE(access.startAccess("/b"));
    access.stopAccess("/a");
    EXPECT_EQ(access.openAccesses(), (QStringList{"/a", "/b"}));
    EXPECT_FALSE(access.isBalanced());

    access.stopAccess("/a");
    access.stopAccess("/b");
    EXPECT_TRUE(access.isBalanced());
    EXPECT_EQ(access.startCount(), 3);

    access.stopAccess("/refused"); // stopping what was never granted is a fault of the caller
    EXPECT_EQ(access.unmatchedStops(), 1);
    EXPECT_FALSE(access.isBalanced());
}

} // namespace korvanta
