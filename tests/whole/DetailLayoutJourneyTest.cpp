#include "WholeApp.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

using testing::WholeApp;

// The shown items named `name` in the item tree under `item`.
void collectNamed(QQuickItem *item, const QString &name, std::vector<QQuickItem *> &found) {
    for (QQuickItem *child : item->childItems()) {
        if (!child->isVisible()) continue;
        if (child->objectName() == name) found.push_back(child);
        collectNamed(child, name, found);
    }
}

std::vector<QQuickItem *> itemsNamed(QQuickItem *under, const QString &name) {
    std::vector<QQuickItem *> found;
    collectNamed(under, name, found);
    return found;
}

class DetailLayoutJourney : public ::testing::TestWithParam<bool> {};

// At the window's first size, 1200 × 700 beside the sidebar, each jumper's nine figures stand on one line.
TEST_P(DetailLayoutJourney, EachStatisticsBarOfThreeJumpersHoldsOneLineAtTheDefaultSize) {
    WholeApp app(GetParam() ? R"({"useMetric": true})" : R"({"useMetric": false})");
    ASSERT_EQ(app.window().size(), QSize(1200, 700));
    app.openJumpFolders();
    app.addCompanionFolder(app.folders().third());
    app.showNextJump();
    ASSERT_EQ(app.model().tracks().size(), 3u);
    app.waitForFrames();

    const std::vector<QQuickItem *> bars = app.shownItems("JumpStatsBar");
    ASSERT_EQ(bars.size(), 3u);
    for (QQuickItem *bar : bars) {
        const std::vector<QQuickItem *> figures = itemsNamed(bar, "statItem");
        ASSERT_EQ(figures.size(), 9u);
        for (QQuickItem *figure : figures)
            EXPECT_EQ(figure->mapToScene({0, 0}).y(), figures.front()->mapToScene({0, 0}).y());
        EXPECT_LE(figures.back()->mapToScene({figures.back()->width(), 0}).x(), app.window().width());
    }
}

INSTANTIATE_TEST_SUITE_P(WholeApp, DetailLayoutJourney, ::testing::Values(true, false),
                         [](const auto &info) { return info.param ? "Metric" : "Imperial"; });

} // namespace
} // namespace korvanta
