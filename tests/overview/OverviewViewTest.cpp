#include "ContentFixture.h"
#include "Eventually.h"
#include "QuickView.h"
#include "content/DateTexts.h"
#include "content/SidebarRows.h"
#include "model/SmallTrackFiles.h"
#include "overview/JumpHeatmapView.h"
#include "overview/OverviewController.h"

#include <QDateTime>
#include <QQuickItem>
#include <QTest>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

// Repeater rows are items of the card but not its QObject children, so the search walks the item tree.
QQuickItem *findItem(QQuickItem *item, const QString &name) {
    if (item->objectName() == name) return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findItem(child, name)) return found;
    return nullptr;
}

constexpr char overviewQml[] = R"(
    import QtQuick
    import Korvanta.Overview
    OverviewView {
        width: 900
        height: 1000
    })";

// The page on the content fixture's jumps: two on 2 June 2026 (10:00 and 14:00 UTC), one the day before.
class OverviewViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.openJumps();
        model().setOverviewTimeRange(OverviewTimeRange::all); // the jumps stay visible whatever today is
        view = std::make_unique<testing::QuickView>(
            overviewQml, QVariantMap{{"korvantaModel", QVariant::fromValue(&model())}});
    }
    KorvantaModel &model() { return fixture.model(); }
    template <typename T = QQuickItem>
    T *item(const char *name) const {
        return view->root().findChild<T *>(name);
    }
    void clickAt(const QQuickItem &target, QPointF point) {
        QTest::mouseClick(&view->window(), Qt::LeftButton, {}, target.mapToScene(point).toPoint());
    }
    void click(const QQuickItem &target) { clickAt(target, {target.width() / 2, target.height() / 2}); }
    // The 14:00 UTC jump's day where the tests run.
    static QDate jumpDay() {
        return QDateTime(QDate(2026, 6, 2), QTime(14, 0), QTimeZone::utc()).toLocalTime().date();
    }
    void clickDay(QDate day) {
        auto *heatmap = item<JumpHeatmapView>("heatmap");
        ASSERT_TRUE(heatmap);
        const QRectF cell = heatmap->cellRect(day.toString(Qt::ISODate));
        ASSERT_FALSE(cell.isEmpty()) << "the grid holds the day";
        clickAt(*heatmap, cell.center());
    }
    std::optional<QDate> selectedDay() {
        if (!fixture.model().overviewSelectedDay()) return std::nullopt;
        return DateTexts(QLocale(), QTimeZone::systemTimeZone()).day(*fixture.model().overviewSelectedDay());
    }
    bool sidebarShowsFilteredDay() {
        const auto rows = sidebarRows(model().jumpGroups(), model().overviewSelectedDay(), model().jumpers(),
                                      Instant{}, DateTexts(QLocale(), QTimeZone::systemTimeZone()));
        return rows.size() > 1 && rows[1].title == "Filtered Day";
    }

    testing::ContentFixture fixture;
    std::unique_ptr<testing::QuickView> view;
};

TEST_F(OverviewViewTest, ClickingADaySetsTheFilterAndClickingItAgainClearsIt) {
    clickDay(jumpDay());
    EXPECT_EQ(selectedDay(), jumpDay());
    EXPECT_TRUE(sidebarShowsFilteredDay());
    EXPECT_EVENTUALLY(item("selectedDayCard")->isVisible());
    EXPECT_TRUE(item("clearDayFilterButton")->isVisible());

    clickDay(jumpDay().addDays(-1)); // another day moves the filter
    EXPECT_EQ(selectedDay(), jumpDay().addDays(-1));

    clickDay(jumpDay().addDays(-1));
    EXPECT_EQ(selectedDay(), std::nullopt);
    EXPECT_FALSE(sidebarShowsFilteredDay());
    EXPECT_EVENTUALLY(!item("selectedDayCard")->isVisible());
}

TEST_F(OverviewViewTest, ClearDayFilterClearsIt) {
    clickDay(jumpDay());
    ASSERT_TRUE(selectedDay());
    QQuickItem *button = item("clearDayFilterButton");
    ASSERT_TRUE(button && button->isVisible());
    click(*button);
    EXPECT_EQ(selectedDay(), std::nullopt);
}

// The same three steps as the sidebar: the group is selected, the sidebar shows it, the load starts; the
// day filter stays set.
TEST_F(OverviewViewTest, OpeningAJumpFromTheSelectedDayCardLoadsItAndKeepsTheFilter) {
    clickDay(jumpDay());
    EXPECT_EVENTUALLY(item("selectedDayCard")->isVisible());
    EXPECT_EVENTUALLY((item("selectedDayCard")->height()) == (item("selectedDayCard")->implicitHeight()));
    QTest::qWait(300); // the cards below are still sliding into place for 0.2 s
    QQuickItem *row = findItem(item("selectedDayCard"), "jumpRow_day2-1000");
    ASSERT_TRUE(row);
    click(*row);
    ASSERT_TRUE(model().selectedGroup());
    EXPECT_EQ(model().selectedGroup()->primaryEntry.name, "day2-1000");
    ASSERT_TRUE(model().sidebarSelection() && model().sidebarSelection()->group());
    EXPECT_EQ(model().sidebarSelection()->group()->primaryEntry.name, "day2-1000");
    EXPECT_TRUE(model().isLoading());
    fixture.executor.runAll();
    EXPECT_EQ(model().tracks().size(), 1u);
    EXPECT_EQ(selectedDay(), jumpDay());
}

TEST_F(OverviewViewTest, StatsModeHidesTheHeatmapAndTheSelectedDayButKeepsTheFilter) {
    clickDay(jumpDay());
    model().setOverviewMode(OverviewMode::stats);
    EXPECT_EVENTUALLY(!item("heatmapCard")->isVisible());
    EXPECT_FALSE(item("selectedDayCard")->isVisible());
    EXPECT_TRUE(item("statsCard")->isVisible());
    EXPECT_TRUE(item("clearDayFilterButton")->isVisible());
    EXPECT_TRUE(selectedDay());
}

// A jump a year before the fixture's makes "All" far wider than a narrow page.
TEST_F(OverviewViewTest, AHeatmapWiderThanThePageOpensOnItsNewestWeeks) {
    testing::writeFile(
        fixture.folder("me/year-before.csv"),
        testing::smallTrackText(QDateTime(QDate(2025, 6, 2), QTime(12, 0), QTimeZone::utc()), 40, 10));
    model().reloadJumpGroups();
    fixture.executor.runAll();
    view->root().setWidth(140);
    auto *heatmap = item<JumpHeatmapView>("heatmap");
    ASSERT_TRUE(heatmap);
    EXPECT_EVENTUALLY(heatmap->contentWidth() > 4 * heatmap->width());
    EXPECT_EVENTUALLY(heatmap->contentX() == heatmap->contentWidth() - heatmap->width());
}

TEST(OverviewController, AnimationLengthFollowsWhatChanged) {
    testing::ContentFixture fixture;
    fixture.openJumps();
    OverviewController controller;
    controller.setModel(&fixture.model());
    fixture.model().setOverviewTimeRange(OverviewTimeRange::all);
    EXPECT_EQ(controller.transitionDuration(), 250);
    fixture.model().setOverviewMode(OverviewMode::stats);
    EXPECT_EQ(controller.transitionDuration(), 200);
    controller.toggleSelectedDay("2026-05-20");
    EXPECT_EQ(controller.transitionDuration(), 200);
    // A day whose jumps are gone still has its card: 0 jumps, plural.
    EXPECT_TRUE(controller.selectedDaySubtitle().startsWith("0 jumps on "))
        << controller.selectedDaySubtitle().toStdString();
    EXPECT_TRUE(controller.selectedDayRows().isEmpty());
    fixture.model().reloadJumpGroups();
    fixture.executor.runAll();
    EXPECT_EQ(controller.transitionDuration(), 0);
}

TEST(OverviewController, AnEmptyJumpListHasNoJumpData) {
    testing::ContentFixture fixture;
    testing::QuickView view(overviewQml, {{"korvantaModel", QVariant::fromValue(&fixture.model())}});
    auto *controller = view.root().property("controller").value<OverviewController *>();
    ASSERT_TRUE(controller);
    EXPECT_FALSE(controller->hasJumpGroups());
    EXPECT_EQ(controller->recentRows().size(), 0);
}

} // namespace
} // namespace korvanta
