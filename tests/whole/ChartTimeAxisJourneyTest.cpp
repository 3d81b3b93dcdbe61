#include "WholeApp.h"
#include "content/Eventually.h"
#include "detail/StaticChartItem.h"

#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

using testing::WholeApp;

// The plot of a row's chart in window coordinates.
QRectF plotInWindow(const StaticChartItem &chart) {
    return chart.mapRectToScene(chart.plotRect());
}

// In a narrow window the read-outs of three jumpers are wider than a row: they wrap, and every row's plot
// keeps the common time axis wherever the pointer goes, its lines never drawn again.
TEST(ChartTimeAxisJourney, ThreeJumpersHoveredAtEveryPointKeepOnePlotRangeAndRepaintNoLines) {
    WholeApp app(R"({"useMetric": false, "enabledSeries": ["Elevation", "Vertical Speed"],
                     "enabledDistanceSeries": ["Horizontal Distance"]})");
    app.window().resize(1024, 700);
    app.openJumpFolders();
    app.addCompanionFolder(app.folders().third());
    app.showNextJump();
    ASSERT_EQ(app.model().tracks().size(), 3u);

    std::vector<StaticChartItem *> charts;
    for (QQuickItem *item : app.shownItems("StaticChartItem"))
        charts.push_back(qobject_cast<StaticChartItem *>(item));
    ASSERT_GE(charts.size(), 3u);
    const QRectF scroll =
        app.item(QStringLiteral("chartScroll"))
            .mapRectToScene(QRectF(QPointF(), app.item(QStringLiteral("chartScroll")).size()));
    // Once hovered, the read-outs have taken their place.
    app.hoverFirstChart();
    std::vector<int> paints;
    for (const StaticChartItem *chart : charts) paints.push_back(chart->paintCount());

    for (const StaticChartItem *hovered : charts) {
        const QRectF plot = plotInWindow(*hovered);
        if (!scroll.contains(QPointF(plot.center().x(), plot.center().y()))) continue;
        for (double fraction = 0.02; fraction < 1; fraction += 0.08) {
            const QPoint at(static_cast<int>(plot.x() + plot.width() * fraction),
                            static_cast<int>(plot.center().y()));
            QTest::mouseMove(&app.window(), at);
            app.waitForFrames();
            const QRectF first = plotInWindow(*charts.front());
            EXPECT_LE(first.right(), scroll.right());
            for (const StaticChartItem *chart : charts) {
                const QRectF rect = plotInWindow(*chart);
                EXPECT_EQ(rect.x(), first.x()) << chart->series().toStdString() << " at " << at.x();
                EXPECT_EQ(rect.width(), first.width()) << chart->series().toStdString() << " at " << at.x();
            }
        }
    }
    for (std::size_t i = 0; i < charts.size(); ++i)
        EXPECT_EQ(charts[i]->paintCount(), paints[i]) << charts[i]->series().toStdString();
}

// The items a Repeater made under each of `parents`.
std::vector<QPointer<QQuickItem>> childrenOf(const std::vector<QQuickItem *> &parents) {
    std::vector<QPointer<QQuickItem>> children;
    for (QQuickItem *parent : parents)
        for (QQuickItem *child : parent->childItems()) children.emplace_back(child);
    return children;
}

// Moving the pointer changes the read-outs, the dots and the map's pins in place: every item they were
// shown with stays, none is added.
TEST(ChartTimeAxisJourney, PointerMovesKeepTheItemsOfTheReadoutsDotsAndPins) {
    WholeApp app(R"({"useMetric": true, "enabledDistanceSeries": ["Total Distance"]})");
    app.openJumpFolders();
    app.showNextJump();
    app.hoverFirstChart();
    const std::vector<QQuickItem *> parents[] = {
        app.shownItems("ChartHoverItem"), app.shownItems("QQuickFlow"), app.shownItems("FlightPathMap")};
    std::vector<std::vector<QPointer<QQuickItem>>> before;
    for (const auto &kind : parents) {
        before.push_back(childrenOf(kind));
        ASSERT_FALSE(before.back().empty());
    }

    const auto *chart = qobject_cast<StaticChartItem *>(app.shownItems("StaticChartItem").front());
    const QRectF plot = plotInWindow(*chart);
    for (double fraction = 0.1; fraction < 1; fraction += 0.1) {
        QTest::mouseMove(&app.window(), QPoint(static_cast<int>(plot.x() + plot.width() * fraction),
                                               static_cast<int>(plot.center().y())));
        app.waitForFrames();
    }
    ASSERT_TRUE(app.model().hoveredSeconds());
    for (std::size_t kind = 0; kind < before.size(); ++kind) {
        const std::vector<QPointer<QQuickItem>> after = childrenOf(parents[kind]);
        EXPECT_EQ(after, before[kind]) << "kind " << kind;
    }
}

} // namespace
} // namespace korvanta
