#include "ModelFixture.h"
#include "QuickView.h"
#include "detail/ChartHoverItem.h"
#include "detail/StaticChartItem.h"
#include "model/QmlForms.h"

#include <QQuickItem>
#include <QTest>
#include <algorithm>

namespace korvanta {
namespace {

// The detail page of a loaded jump with one companion, in an offscreen window driven by QTest.
class JumpDetailViewTest : public ModelTest {
protected:
    JumpDetailViewTest() {
        writeTrackFile(me + "/jump.csv");
        writeTrackFile(anna + "/anna.csv", -30);
        start().openFolder(me);
        model().addCompanionFolder(anna);
        executor.runAll();
        const JumpGroup group = model().jumpGroups().front();
        model().setSelectedGroup(group);
        model().setSidebarSelection(SidebarSelection::jumpGroup(group));
        model().loadGroup(group);
        executor.runAll();
        view.root().setProperty("korvantaModel", QVariant::fromValue(&model()));
        EXPECT_TRUE(QTest::qWaitFor([&] {
            elevation = chartOf("Elevation");
            return elevation && elevation->paintCount() > 0;
        }));
    }

    // Items made by repeaters are not QObject children of the item they show in: walk the item tree.
    template <typename T>
    std::vector<T *> itemsOf(QQuickItem *item, const QString &name = QString()) {
        std::vector<T *> found;
        if (auto *typed = qobject_cast<T *>(item); typed && (name.isEmpty() || item->objectName() == name))
            found.push_back(typed);
        for (QQuickItem *child : item->childItems())
            std::ranges::copy(itemsOf<T>(child, name), std::back_inserter(found));
        return found;
    }
    StaticChartItem *chartOf(const QString &series) {
        const auto charts = itemsOf<StaticChartItem>(&view.root());
        const auto found = std::ranges::find(charts, series, &StaticChartItem::series);
        return found == charts.end() ? nullptr : *found;
    }
    // A point of the chart's plot in window coordinates, `fraction` of the way across.
    QPoint plotPoint(StaticChartItem &chart, double fraction) {
        const QRectF plot = chart.plotRect();
        return chart.mapToScene(QPointF(plot.x() + plot.width() * fraction, plot.center().y())).toPoint();
    }
    QQuickItem *named(const QString &name) {
        const auto items = itemsOf<QQuickItem>(&view.root(), name);
        return items.empty() ? nullptr : items.front();
    }
    void click(QQuickItem *item) {
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(&view.window(), Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    const QString me = makeFolder("me");
    const QString anna = makeFolder("anna");
    testing::QuickView view{R"(
        import QtQuick
        import Korvanta.Content
        import Korvanta.Detail
        Item {
            width: 1100; height: 900
            property KorvantaModel korvantaModel: null
            JumpDetailView {
                id: detail
                anchors { fill: parent; topMargin: 40 }
                model: parent.korvantaModel
            }
            DetailToolbar { page: detail.page }
        })"};
    StaticChartItem *elevation = nullptr;
};

TEST_F(JumpDetailViewTest, HoverSnapsToASampleAndRepaintsNoLinesAndLeavingTheStackClearsIt) {
    ASSERT_NE(elevation, nullptr);
    ASSERT_TRUE(model().zoomRange()); // the load re-applied freefall and canopy
    const int painted = elevation->paintCount();

    QTest::mouseMove(&view.window(), plotPoint(*elevation, 0.3));
    QTest::mouseMove(&view.window(), plotPoint(*elevation, 0.4));
    ASSERT_TRUE(model().hoveredSeconds());
    const auto elapsed = model().tracks().front().elapsed();
    EXPECT_NE(std::ranges::find(elapsed, *model().hoveredSeconds()), elapsed.end());
    const auto overlay = itemsOf<ChartHoverItem>(&view.root());
    ASSERT_FALSE(overlay.empty());
    EXPECT_TRUE(std::ranges::all_of(overlay, [](ChartHoverItem *item) { return !item->dots().isEmpty(); }));
    QTest::qWait(50);
    EXPECT_EQ(elevation->paintCount(), painted);

    QTest::mouseMove(&view.window(), named("mapPlace")->mapToScene(QPointF(50, 50)).toPoint());
    EXPECT_EQ(model().hoveredSeconds(), std::nullopt);
}

TEST_F(JumpDetailViewTest, ADragZoomsToItsSpanAndClearsTheNamedZoom) {
    ASSERT_NE(elevation, nullptr);
    const double from = elevation->secondsAt(elevation->plotRect().x() + elevation->plotRect().width() * 0.6);
    const double to = elevation->secondsAt(elevation->plotRect().x() + elevation->plotRect().width() * 0.2);
    QTest::mousePress(&view.window(), Qt::LeftButton, {}, plotPoint(*elevation, 0.6));
    QTest::mouseMove(&view.window(), plotPoint(*elevation, 0.4));
    QTest::mouseMove(&view.window(), plotPoint(*elevation, 0.2));
    QTest::mouseRelease(&view.window(), Qt::LeftButton, {}, plotPoint(*elevation, 0.2));

    EXPECT_EQ(model().activeZoomMode(), std::nullopt);
    ASSERT_TRUE(model().zoomRange());
    EXPECT_NEAR(model().zoomRange()->lo, to, 0.5);
    EXPECT_NEAR(model().zoomRange()->hi, from, 0.5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return elevation->mapping().xDomain == *model().zoomRange(); }));
}

TEST_F(JumpDetailViewTest, ZoomTogglesSetTheModelsZoomAndAllStaysOn) {
    click(named("zoom-Canopy"));
    EXPECT_EQ(model().activeZoomMode(), ZoomMode::canopy);
    click(named("zoom-Canopy"));
    EXPECT_EQ(model().activeZoomMode(), std::nullopt);
    EXPECT_EQ(model().zoomRange(), std::nullopt);
    click(named("zoom-All"));
    EXPECT_EQ(model().activeZoomMode(), std::nullopt);
    EXPECT_TRUE(named("zoom-All")->property("highlighted").toBool());
    click(named("zoom-Freefall"));
    EXPECT_EQ(model().activeZoomMode(), ZoomMode::freefall);
    EXPECT_FALSE(named("zoom-All")->property("highlighted").toBool());
}

TEST_F(JumpDetailViewTest, NameButtonHidesTheCompanionAndSeriesTogglesPersist) {
    const auto names = itemsOf<QQuickItem>(&view.root(), QStringLiteral("nameButton"));
    ASSERT_EQ(names.size(), 2u);
    click(names[1]);
    EXPECT_TRUE(model().hiddenTrackIDs().contains(model().tracks()[1].id()));

    QObject *controller = view.root().childItems().front()->property("page").value<QObject *>();
    ASSERT_NE(controller, nullptr);
    QMetaObject::invokeMethod(controller, "setMenuToggle", Q_ARG(QString, "Data Series"),
                              Q_ARG(QString, "Total Speed"), Q_ARG(bool, true));
    QMetaObject::invokeMethod(controller, "setMenuToggle", Q_ARG(QString, "Distance"),
                              Q_ARG(QString, "Total Distance"), Q_ARG(bool, true));
    EXPECT_TRUE(model().enabledSeries().contains(DataSeries::totalSpeed));
    EXPECT_TRUE(model().enabledDistanceSeries().contains(DistanceSeries::totalDistance));
    EXPECT_TRUE(settings.writes().contains(QStringLiteral("enabledSeries")));
    EXPECT_TRUE(settings.writes().contains(QStringLiteral("enabledDistanceSeries")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return chartOf("Total Speed") && chartOf("Total Distance"); }));
}

} // namespace
} // namespace korvanta
