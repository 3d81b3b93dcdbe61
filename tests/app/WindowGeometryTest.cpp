#include "app/WindowGeometry.h"

#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

TEST(WindowGeometry, TheLastPlaceWhileItFitsElseTheDefaultCentred) {
    const QRect screen(0, 0, 1920, 1080);
    const QSize standard(1200, 700);
    struct Case {
        const char *what;
        std::optional<QRect> saved;
        QRect restored;
    };
    const Case cases[] = {
        {"nothing saved", std::nullopt, QRect(360, 190, 1200, 700)},
        {"an empty rectangle", QRect(10, 10, 0, 0), QRect(360, 190, 1200, 700)},
        {"on the screen", QRect(100, 50, 900, 600), QRect(100, 50, 900, 600)},
        {"half off to the right", QRect(1500, 50, 900, 600), QRect(1020, 50, 900, 600)},
        {"above and left", QRect(-300, -200, 900, 600), QRect(0, 0, 900, 600)},
        {"larger than the screen", QRect(0, 0, 3000, 2000), QRect(0, 0, 1920, 1080)},
    };
    for (const Case &c : cases) EXPECT_EQ(restoredGeometry(c.saved, screen, standard), c.restored) << c.what;
    EXPECT_EQ(restoredGeometry(std::nullopt, QRect(0, 0, 1024, 600), standard), QRect(0, 0, 1024, 600));
}

TEST(WindowGeometry, SavedInItsOwnFileAndRestored) {
    QTemporaryDir folder;
    const WindowGeometry geometry(folder.path(), QSize(1200, 700));
    QWindow window;
    window.setGeometry(20, 30, 600, 400); // fits the small offscreen screen
    geometry.save(window);
    EXPECT_TRUE(QFile::exists(folder.filePath("window.ini")));

    QWindow next;
    geometry.restore(next);
    EXPECT_EQ(next.size(), QSize(600, 400));
}

} // namespace
} // namespace korvanta
