#pragma once

#include <QQuickStyle>
#include <gtest/gtest.h>

namespace korvanta {

// The body of every test program that shows Qt Quick items: headless everywhere, test discovery
// included, which runs without the tests' environment, and with the application's style.
template <typename Application>
int runQuickTests(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace korvanta
