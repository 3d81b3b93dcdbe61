#pragma once

#include <QTest>
#include <gtest/gtest.h>

// Waits up to five seconds, running the event loop, for a condition that queued work or an animation brings
// about. QTest's QTRY_ macros report to QTest's own log, which GoogleTest never reads: a condition that never
// holds would pass unnoticed.
#define EXPECT_EVENTUALLY(condition)                                                                         \
    EXPECT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(condition); }, 5000))                         \
        << "never held: " #condition
