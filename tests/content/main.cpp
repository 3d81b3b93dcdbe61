#include <QGuiApplication>
#include <gtest/gtest.h>

// The theme reads the application's palette and fonts, which need a GUI application. The tests are
// headless everywhere, test discovery included, which runs without the tests' environment.
int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
