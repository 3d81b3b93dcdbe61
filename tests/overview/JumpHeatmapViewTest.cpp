#include "overview/JumpHeatmapView.h"

#include "Eventually.h"
#include "QuickView.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

constexpr char heatmapQml[] = R"(
    import QtQuick
    import Korvanta.Overview
    JumpHeatmapView {
        width: 400
        height: 200
    })";

JumpsPerDay daysOfJumps(QDate first, int dayCount) {
    JumpsPerDay days;
    for (int i = 0; i < dayCount; i += 3) days[first.addDays(i)] = 1 + i % 4;
    return days;
}

class JumpHeatmapViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        heatmap().setJumpsPerDay(daysOfJumps(QDate(2020, 1, 6), 365 * 6));
        EXPECT_EVENTUALLY(heatmap().paintCount() > 0);
    }
    JumpHeatmapView &heatmap() { return static_cast<JumpHeatmapView &>(view.root()); }
    void moveTo(const QString &day) {
        QTest::mouseMove(&view.window(), heatmap().cellRect(day).center().toPoint());
    }

    testing::QuickView view{heatmapQml};
};

// The read-out follows the pointer; hovering repaints nothing.
TEST_F(JumpHeatmapViewTest, HoverReadsOutTheDayWithoutRepainting) {
    QTest::qWait(50); // the frames of showing the window
    const int paints = heatmap().paintCount();
    moveTo("2020-01-06");
    EXPECT_EVENTUALLY((heatmap().hoverCount()) == (1));
    EXPECT_TRUE(heatmap().hoverText().startsWith("1 jump on ")) << heatmap().hoverText().toStdString();
    moveTo("2020-01-07");
    EXPECT_EVENTUALLY((heatmap().hoverCount()) == (0));
    EXPECT_TRUE(heatmap().hoverText().startsWith("No jumps on "));
    QTest::qWait(20);
    EXPECT_EQ(heatmap().paintCount(), paints);
}

TEST_F(JumpHeatmapViewTest, AClickReportsTheDayAndTheSelectionIsOutlined) {
    QString clicked;
    QObject::connect(&heatmap(), &JumpHeatmapView::dayClicked, [&](const QString &day) { clicked = day; });
    QTest::mouseClick(&view.window(), Qt::LeftButton, {},
                      heatmap().cellRect("2020-01-09").center().toPoint());
    EXPECT_EQ(clicked, "2020-01-09");
    clicked.clear();
    QTest::mouseClick(&view.window(), Qt::LeftButton, {}, QPoint(1, 1)); // the month labels, not a cell
    EXPECT_TRUE(clicked.isEmpty());

    const int paints = heatmap().paintCount();
    heatmap().setSelectedDay("2020-01-09");
    EXPECT_EVENTUALLY(heatmap().paintCount() > paints);
}

// Six years are far wider than the item; scrolling moves the cells under it.
TEST_F(JumpHeatmapViewTest, ScrollingMovesTheCells) {
    EXPECT_GT(heatmap().contentWidth(), 6 * 52 * 14 - 2);
    const QRectF before = heatmap().cellRect("2020-03-02");
    heatmap().setContentX(140);
    EXPECT_DOUBLE_EQ(heatmap().cellRect("2020-03-02").x(), before.x() - 140);
}

// The trend's bars are packed tighter than the columns: scrolled to the newest weeks of six years, the
// bottom line of the item still shows the newest weeks' bars.
TEST_F(JumpHeatmapViewTest, TheWeeklyTrendStaysInViewAtTheNewestWeeks) {
    heatmap().setGreen(Qt::green);
    const auto barsInBottomLine = [&] {
        QImage image(heatmap().size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        heatmap().paint(&painter);
        painter.end();
        int green = 0;
        for (int x = 0; x < image.width(); ++x)
            if (qGreen(image.pixel(x, static_cast<int>(heatmap().implicitHeight()) - 1)) > 100) ++green;
        return green;
    };
    EXPECT_GT(barsInBottomLine(), 50);
    heatmap().setContentX(heatmap().contentWidth() - heatmap().width());
    EXPECT_GT(barsInBottomLine(), 50);
}

// Labels 30 wide on columns 14 apart: the first column's month gives way to the next column's.
TEST(HeatmapLabels, ALaterLabelWinsOverOneItWouldRunInto) {
    const std::vector<MonthLabel> labels{{0, "Dec"}, {1, "Jan"}, {5, "Feb"}, {9, "Mar"}};
    const auto fit = labelsThatFit(
        labels, HeatmapGeometry{}, [](const QString &) { return 30.0; }, 4);
    EXPECT_EQ(fit, (std::vector<MonthLabel>{{1, "Jan"}, {5, "Feb"}, {9, "Mar"}}));
    EXPECT_EQ(labelsThatFit(
                  labels, HeatmapGeometry{}, [](const QString &) { return 10.0; }, 4),
              labels);
}

} // namespace
} // namespace korvanta
