#include "WholeApp.h"
#include "content/Eventually.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

using testing::WholeApp;

QQuickItem *onlyShown(WholeApp &app, const char *typeName) {
    const std::vector<QQuickItem *> items = app.shownItems(typeName);
    return items.size() == 1 ? items.front() : nullptr;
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

} // namespace
} // namespace korvanta
