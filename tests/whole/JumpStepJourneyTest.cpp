#include "WholeApp.h"
#include "content/Eventually.h"

#include <QPointer>
#include <QQuickItem>
#include <gtest/gtest.h>
#include <vector>

namespace korvanta {
namespace {

using testing::WholeApp;

QQuickItem *onlyShown(WholeApp &app, const char *typeName) {
    const std::vector<QQuickItem *> items = app.shownItems(typeName);
    return items.size() == 1 ? items.front() : nullptr;
}

// The items named `objectName` under `item`, in the order of the item tree.
void collectNamed(QQuickItem &item, const QString &objectName, std::vector<QPointer<QQuickItem>> &found) {
    if (item.objectName() == objectName) found.emplace_back(&item);
    for (QQuickItem *child : item.childItems()) collectNamed(*child, objectName, found);
}

// The statistics bars, their figures and name buttons, and the legend's items.
std::vector<QPointer<QQuickItem>> barAndLegendItems(WholeApp &app) {
    std::vector<QPointer<QQuickItem>> found;
    for (const char *name : {"statsBar", "statItem", "nameButton", "legendItem"})
        collectNamed(*app.window().contentItem(), QString::fromLatin1(name), found);
    return found;
}

// Down and Up through the jumps: "Loading..." alone fills the column while a jump loads, and the page with
// its map is the one already made, not a new one.
TEST(JumpStepJourney, StepsKeepThePageAndTheMapAndShowOnlyLoadingBetween) {
    WholeApp app;
    app.openJumpFolders();
    app.showNextJump();
    const QPointer<QQuickItem> page = onlyShown(app, "JumpDetailView");
    const QPointer<QQuickItem> map = onlyShown(app, "FlightPathMapView");
    ASSERT_TRUE(page && map);

    // What the column shows as the load starts; a small jump may load before the next frame.
    int loads = 0;
    bool wasPageShownWhileLoading = false;
    bool wasLoadingShown = true;
    QObject::connect(&app.model(), &KorvantaModel::isLoadingChanged, [&] {
        if (!app.model().isLoading()) return;
        ++loads;
        wasPageShownWhileLoading |= !app.shownItems("JumpDetailView").empty();
        wasLoadingShown &= app.shownTexts().contains(QStringLiteral("Loading..."));
    });
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
        SCOPED_TRACE(key == Qt::Key_Down ? "Down" : "Up");
        app.press(key);
        EXPECT_EVENTUALLY(!app.model().isLoading() && onlyShown(app, "JumpDetailView"));
        app.waitForFrames();
        EXPECT_FALSE(app.shownTexts().contains(QStringLiteral("Loading...")));
        EXPECT_EQ(onlyShown(app, "JumpDetailView"), page.data());
        EXPECT_EQ(onlyShown(app, "FlightPathMapView"), map.data());
    }
    EXPECT_EQ(loads, 2);
    EXPECT_FALSE(wasPageShownWhileLoading);
    EXPECT_TRUE(wasLoadingShown);
}

// A jump of as many jumpers as the last, and a change of units, show their figures in the bars and the
// legend already made: only the values change.
TEST(JumpStepJourney, StepsToAJumpOfAsManyJumpersAndUnitsKeepTheBarsAndTheLegend) {
    WholeApp app(R"({"useMetric": true})");
    app.openJumpFolders();
    app.addCompanionFolder(app.folders().soloCompanion());
    app.showNextJump();
    ASSERT_EQ(app.model().tracks().size(), 2u);
    const std::vector<QPointer<QQuickItem>> items = barAndLegendItems(app);
    // Two bars of nine figures and a name button each, two legend items.
    ASSERT_EQ(items.size(), 2u + 18u + 2u + 2u);
    const QStringList twoJumperTexts = app.shownTexts();

    app.showNextJump();
    ASSERT_EQ(app.model().tracks().size(), 2u);
    EXPECT_NE(app.shownTexts(), twoJumperTexts);
    EXPECT_EQ(barAndLegendItems(app), items);

    const QStringList metricTexts = app.shownTexts();
    app.openSettings();
    app.chooseUnits(false);
    EXPECT_EVENTUALLY(!app.model().useMetric());
    app.waitForFrames();
    EXPECT_NE(app.shownTexts(), metricTexts);
    EXPECT_EQ(barAndLegendItems(app), items);
}

} // namespace
} // namespace korvanta
