#include <QCoreApplication>
#include <QStandardPaths>
#include <gmock/gmock.h>

// The store, the watcher and the executor need an application object and its event loop.
int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    // Any use of the standard folders goes to test folders, never to the user's own.
    QStandardPaths::setTestModeEnabled(true);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
