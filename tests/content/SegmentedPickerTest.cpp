#include "QuickView.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

constexpr char pickerQml[] = R"(
    import QtQuick
    import Korvanta.Content
    SegmentedPicker {
        width: 320
        model: ["3M", "6M", "1Y", "All"]
        currentIndex: 1
    })";

TEST(SegmentedPicker, ClickReportsTheSegmentAndLeavesTheValueToItsOwner) {
    testing::QuickView view(pickerQml);
    QSignalSpy activated(&view.root(), SIGNAL(activated(int)));
    const int y = int(view.root().height() / 2);

    QTest::mouseClick(&view.window(), Qt::LeftButton, {}, QPoint(300, y)); // in the last quarter
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated[0][0].toInt(), 3);
    EXPECT_EQ(view.root().property("currentIndex").toInt(), 1);

    QTest::mouseClick(&view.window(), Qt::LeftButton, {}, QPoint(20, y));
    ASSERT_EQ(activated.count(), 2);
    EXPECT_EQ(activated[1][0].toInt(), 0);
}

TEST(SegmentedPicker, ArrowKeysStepAndStopAtTheEnds) {
    testing::QuickView view(pickerQml);
    QSignalSpy activated(&view.root(), SIGNAL(activated(int)));
    view.root().forceActiveFocus();

    QTest::keyClick(&view.window(), Qt::Key_Right);
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated[0][0].toInt(), 2);

    view.root().setProperty("currentIndex", 0);
    QTest::keyClick(&view.window(), Qt::Key_Left);
    view.root().setProperty("currentIndex", 3);
    QTest::keyClick(&view.window(), Qt::Key_Right);
    EXPECT_EQ(activated.count(), 1);
}

} // namespace
} // namespace korvanta
