#include "ShownUnits.h"
#include "WholeApp.h"
#include "content/Eventually.h"

#include <QPointer>
#include <algorithm>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

using testing::WholeApp;

// The statistics bars from top to bottom: the user's first.
std::vector<QQuickItem *> statsBars(WholeApp &app) {
    std::vector<QQuickItem *> bars = app.shownItems("JumpStatsBar");
    std::sort(bars.begin(), bars.end(), [](const QQuickItem *a, const QQuickItem *b) {
        return a->mapToScene({}).y() < b->mapToScene({}).y();
    });
    return bars;
}

QQuickItem *nameButton(QQuickItem &bar) {
    return bar.findChild<QQuickItem *>(QStringLiteral("nameButton"));
}

// Each name button hides its track from the charts and the map, and shows it again; the bar stays, faded.
TEST(DetailJourney, TheNameButtonsOfATwoJumperJumpHideAndShowTheTracks) {
    WholeApp app(R"({"useMetric": true, "enabledDistanceSeries": ["Total Distance"]})");
    app.openJumpFolders();
    app.showNextJump();
    ASSERT_EQ(statsBars(app).size(), 2u);

    // The user's "Me", the companion's, then both again: shown, one hidden, both hidden, and back.
    const std::pair<int, std::size_t> presses[] = {{0, 1}, {1, 2}, {0, 1}, {1, 0}, {1, 1}, {1, 0}};
    for (const auto &[bar, hiddenAfter] : presses) {
        QQuickItem *button = nameButton(*statsBars(app).at(bar));
        ASSERT_TRUE(button);
        app.click(*button);
        app.waitForFrames();
        EXPECT_EQ(app.model().hiddenTrackIDs().size(), hiddenAfter);
    }
    const std::vector<QQuickItem *> bars = statsBars(app);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0]->opacity(), 1.0);
    EXPECT_EQ(bars[1]->opacity(), 1.0);
    EXPECT_TRUE(showsUnits(app, true));
}

// Every kind of change that rebuilds the chart rows, one after the other with the rows on screen.
TEST(DetailJourney, AltitudeReferenceSeriesAndANewLoadWithChartRowsShown) {
    WholeApp app(R"({"useMetric": false, "useAGL": false, "enabledSeries": ["Elevation", "Vertical Speed"],
                     "enabledDistanceSeries": ["Horizontal Distance"]})");
    app.openJumpFolders();
    app.showNextJump();
    // Two series, the horizontal distances and one distance series.
    EXPECT_EQ(app.shownItems("ChartRowView").size(), 4u);
    app.hoverFirstChart();

    app.chooseInDataSeriesMenu("Altitude AGL");
    EXPECT_TRUE(app.model().useAGL());
    app.chooseInDataSeriesMenu("Glide Ratio");
    app.chooseInDataSeriesMenu("Vertical Speed");
    app.chooseInDataSeriesMenu("Total Distance");
    EXPECT_EQ(app.shownItems("ChartRowView").size(), 5u);

    app.showNextJump();
    EXPECT_EQ(app.model().tracks().size(), 1u) << "the solo jump";
    EXPECT_EQ(app.shownItems("ChartRowView").size(), 3u) << "no distance rows without a companion";
    app.hoverFirstChart();
    app.chooseInDataSeriesMenu("Altitude AGL");
    app.showPreviousJump();
    EXPECT_EQ(app.model().tracks().size(), 2u);
    EXPECT_EQ(app.shownItems("ChartRowView").size(), 5u);
    EXPECT_FALSE(app.model().useAGL());
    EXPECT_TRUE(showsUnits(app, false));
}

// The rows stay the same items through every change that leaves the set of rows as it is.
TEST(DetailJourney, UnitsAltitudeReferenceAndHiddenTracksKeepTheChartRows) {
    WholeApp app(R"({"useMetric": true, "enabledDistanceSeries": ["Total Distance"]})");
    app.openJumpFolders();
    app.showNextJump();
    std::vector<QPointer<QQuickItem>> rows;
    for (QQuickItem *row : app.shownItems("ChartRowView")) rows.emplace_back(row);
    ASSERT_EQ(rows.size(), 4u) << "elevation, vertical speed, horizontal and total distance";
    const auto keptRows = [&] {
        const std::vector<QQuickItem *> shown = app.shownItems("ChartRowView");
        return std::equal(rows.begin(), rows.end(), shown.begin(), shown.end());
    };

    app.openSettings();
    app.chooseUnits(false);
    EXPECT_EVENTUALLY(!app.model().useMetric());
    EXPECT_TRUE(keptRows()) << "units";
    app.chooseInDataSeriesMenu("Altitude AGL");
    EXPECT_TRUE(keptRows()) << "altitude reference";
    // Either track hidden, never both: without a visible track the horizontal distances have no row.
    for (const auto &[bar, what] :
         {std::pair{1, "the companion hidden"}, {1, "shown again"}, {0, "Me hidden"}}) {
        app.click(*nameButton(*statsBars(app).at(bar)));
        app.waitForFrames();
        EXPECT_TRUE(keptRows()) << what;
    }

    app.chooseInDataSeriesMenu("Glide Ratio");
    EXPECT_EQ(app.shownItems("ChartRowView").size(), 5u);
}

} // namespace
} // namespace korvanta
