#include "Eventually.h"
#include "ModelFixture.h"
#include "QuickItemTree.h"
#include "QuickView.h"
#include "core/SeriesKinds.h"
#include "detail/ChartHoverItem.h"
#include "detail/StaticChartItem.h"
#include "model/QmlForms.h"
#include "model/SettingKeys.h"

#include <QQuickItem>
#include <QTest>
#include <algorithm>
#include <ranges>

namespace korvanta {
namespace {

using testing::itemsOf;

// The detail page of a loaded jump with one companion, in an offscreen window driven by QTest.
class JumpDetailViewTest : public ModelTest {
protected:
    JumpDetailViewTest() {
        writeTrackFile(me + "/jump.csv");
        writeTrackFile(anna + "/anna.csv", -30);
        start().openFolder(me);
        model().addCompanionFolder(anna);
        executor.runAll();
        loadFirstJump();
        view.root().setProperty("korvantaModel", QVariant::fromValue(&model()));
        EXPECT_TRUE(QTest::qWaitFor([&] {
            elevation = chartOf("Elevation");
            return elevation && elevation->paintCount() > 0;
        }));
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
    // The toolbar's "Data Series" menu and, while it is open, its item of that text: asked of the menu, as
    // the items it dropped on a change may linger in the item tree until deleted.
    QObject *seriesMenu() {
        const QObjectList children = named("dataSeriesButton")->children();
        const auto menu =
            std::ranges::find_if(children, [](QObject *child) { return child->inherits("QQuickMenu"); });
        return menu == children.end() ? nullptr : *menu;
    }
    QQuickItem *shownMenuItem(const QString &text) {
        QObject *menu = seriesMenu();
        if (!menu || !menu->property("opened").toBool()) return nullptr;
        for (int i = 0; i < menu->property("count").toInt(); ++i) {
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, i));
            if (item && item->property("text").toString() == text) return item;
        }
        return nullptr;
    }
    // Items the menu took on a change while closed are laid out in its first frame after opening.
    QQuickItem *openSeriesMenuAt(const QString &text) {
        click(named("dataSeriesButton"));
        EXPECT_EVENTUALLY(shownMenuItem(text));
        waitForFrame();
        return shownMenuItem(text);
    }
    void waitForFrame() {
        bool isSwapped = false;
        const auto connection =
            QObject::connect(&view.window(), &QQuickWindow::frameSwapped, [&] { isSwapped = true; });
        view.window().update();
        EXPECT_EVENTUALLY(isSwapped);
        QObject::disconnect(connection);
    }
    void chooseFromSeriesMenu(const QString &text) {
        click(openSeriesMenuAt(text));
        EXPECT_EVENTUALLY(!seriesMenu()->property("visible").toBool()); // a chosen item closes the menu
        waitForFrame();
    }
    QStringList storedTexts(QLatin1StringView key) {
        return settings.value(key).toTexts().value_or(QStringList{QStringLiteral("(absent)")});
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
    EXPECT_TRUE(std::ranges::all_of(overlay, [](ChartHoverItem *item) {
        return std::ranges::any_of(item->dots()->rows(), &HoverDotRow::isShown);
    }));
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
    const auto bothPhases = model().zoomRange(); // the load re-applied freefall and canopy
    ASSERT_TRUE(bothPhases);
    click(named("zoom-Canopy"));
    EXPECT_EQ(model().activeZoomMode(), ZoomMode::canopy);
    ASSERT_TRUE(model().zoomRange());
    EXPECT_GT(model().zoomRange()->lo, bothPhases->lo);
    EXPECT_EQ(model().zoomRange()->hi, bothPhases->hi);
    EXPECT_TRUE(named("zoom-Canopy")->property("highlighted").toBool());
    EXPECT_FALSE(named("zoom-FF+Canopy")->property("highlighted").toBool());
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

TEST_F(JumpDetailViewTest, NameButtonHidesTheCompanion) {
    // The bars are made anew on every change: look the button up each time.
    const auto companionName = [&] {
        const auto names = itemsOf<QQuickItem>(&view.root(), QStringLiteral("nameButton"));
        return names.size() == 2 ? names[1] : nullptr;
    };
    click(companionName());
    EXPECT_TRUE(model().hiddenTrackIDs().contains(model().tracks()[1].id()));
    click(companionName());
    EXPECT_TRUE(model().hiddenTrackIDs().empty());
}

TEST_F(JumpDetailViewTest, SeriesMenuItemsSwitchTheirSeriesAndPersistTheSet) {
    model().setEnabledSeries({DataSeries::elevation});
    model().setEnabledDistanceSeries({});
    model().setUseAGL(false);

    chooseFromSeriesMenu("Total Speed");
    EXPECT_EQ(model().enabledSeries(), (DataSeriesSet{DataSeries::elevation, DataSeries::totalSpeed}));
    EXPECT_EQ(storedTexts(settingKeys::enabledSeries), QStringList({"Elevation", "Total Speed"}));
    chooseFromSeriesMenu("Elevation");
    EXPECT_EQ(model().enabledSeries(), DataSeriesSet{DataSeries::totalSpeed});
    EXPECT_EQ(storedTexts(settingKeys::enabledSeries), QStringList({"Total Speed"}));

    chooseFromSeriesMenu("Total Distance");
    EXPECT_EQ(model().enabledDistanceSeries(), DistanceSeriesSet{DistanceSeries::totalDistance});
    EXPECT_EQ(storedTexts(settingKeys::enabledDistanceSeries), QStringList({"Total Distance"}));

    chooseFromSeriesMenu("Altitude AGL");
    EXPECT_TRUE(model().useAGL());
    EXPECT_EQ(settings.value(settingKeys::useAGL).toBool(), true);

    // The menu shows what it switched: checked items reopen checked.
    EXPECT_TRUE(openSeriesMenuAt("Total Speed")->property("checked").toBool());
    EXPECT_FALSE(shownMenuItem("Elevation")->property("checked").toBool());
    EXPECT_TRUE(shownMenuItem("Total Distance")->property("checked").toBool());
    QTest::keyClick(&view.window(), Qt::Key_Escape);
    EXPECT_EVENTUALLY(chartOf("Total Speed") && chartOf("Total Distance") && !chartOf("Elevation"));
}

TEST_F(JumpDetailViewTest, RowsShareTheViewsHeightUntilEachIsAtItsLeastThenScroll) {
    QQuickItem *scroll = named("chartScroll");
    ASSERT_NE(scroll, nullptr);
    const auto chartBottom = [](StaticChartItem *chart) {
        return chart->mapToScene({0, chart->height()}).y();
    };

    model().setEnabledSeries({DataSeries::elevation});
    model().setEnabledDistanceSeries({});
    EXPECT_EVENTUALLY(itemsOf<StaticChartItem>(&view.root()).size() == 2u);
    auto charts = itemsOf<StaticChartItem>(&view.root());
    EXPECT_GT(charts.front()->height(), 250);
    EXPECT_EQ(charts.front()->height(), charts.back()->height());
    const double scrollBottom = scroll->mapToScene({0, scroll->height()}).y();
    EXPECT_EVENTUALLY(std::abs(std::ranges::max(charts | std::views::transform(chartBottom)) - scrollBottom) <
                      10);

    model().setEnabledSeries(DataSeriesSet(allDataSeries.begin(), allDataSeries.end()));
    model().setEnabledDistanceSeries(DistanceSeriesSet(allDistanceSeries.begin(), allDistanceSeries.end()));
    EXPECT_EVENTUALLY(itemsOf<StaticChartItem>(&view.root()).size() == 10u);
    charts = itemsOf<StaticChartItem>(&view.root());
    for (StaticChartItem *chart : charts) EXPECT_EQ(chart->height(), 100) << chart->series().toStdString();
    QObject *flickable = scroll->property("contentItem").value<QObject *>();
    ASSERT_NE(flickable, nullptr);
    EXPECT_EVENTUALLY(flickable->property("contentHeight").toDouble() > scroll->height() + 100);
}

} // namespace
} // namespace korvanta
