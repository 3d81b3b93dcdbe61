#include "WholeApp.h"
#include "content/Eventually.h"
#include "model/QmlForms.h"
#include "overview/JumpHeatmapView.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <string>

namespace korvanta {
namespace {

using testing::WholeApp;

bool isOverviewShown(WholeApp &app) {
    return app.model().sidebarSelection() && app.model().sidebarSelection()->isOverview() &&
           !app.shownItems("OverviewView").empty();
}

// The model's state that Space must leave alone: all but the zoom.
struct UntouchedBySpace {
    std::optional<SidebarSelection> selection;
    std::optional<Instant> selectedDay;
    TrackIdSet hiddenTrackIDs;
    OverviewMode overviewMode;
    OverviewTimeRange overviewTimeRange;
    std::size_t panelsShown;

    explicit UntouchedBySpace(WholeApp &app)
        : selection(app.model().sidebarSelection())
        , selectedDay(app.model().overviewSelectedDay())
        , hiddenTrackIDs(app.model().hiddenTrackIDs())
        , overviewMode(app.model().overviewMode())
        , overviewTimeRange(app.model().overviewTimeRange())
        , panelsShown(app.picker.requests.size()) {}
    friend bool operator==(const UntouchedBySpace &, const UntouchedBySpace &) = default;
};

bool isZoomed(WholeApp &app) {
    return app.model().activeZoomMode() || app.model().zoomRange();
}

// Space shows a zoomed jump whole and zooms a whole one to its freefall and canopy.
void expectSpaceTogglesZoom(WholeApp &app) {
    const bool wasZoomed = isZoomed(app);
    app.press(Qt::Key_Space);
    app.waitForFrames();
    if (wasZoomed)
        EXPECT_FALSE(isZoomed(app)) << "Space shows the whole jump";
    else
        EXPECT_EQ(app.model().activeZoomMode(), ZoomMode::freefallAndCanopy) << "Space zooms";
}

// Space toggles the loaded jump's zoom and changes nothing else; Down steps to the next jump and Up back to
// where the user was, the overview or the first jump.
void expectKeysActOnContent(WholeApp &app, const std::string &clicked) {
    SCOPED_TRACE("after a click on " + clicked);
    EXPECT_EVENTUALLY(!app.model().isLoading());
    app.waitForFrames();
    const UntouchedBySpace before(app);
    expectSpaceTogglesZoom(app);
    expectSpaceTogglesZoom(app);
    EXPECT_TRUE(UntouchedBySpace(app) == before) << "Space did more than toggle the zoom";

    const bool fromOverview = before.selection->isOverview();
    const std::size_t expectedJump = fromOverview ? 0 : 1;
    app.showNextJump();
    EXPECT_EQ(app.model().selectedGroup(), app.model().jumpGroups().at(expectedJump)) << "Down";
    if (fromOverview) {
        app.press(Qt::Key_Up);
        EXPECT_EVENTUALLY(isOverviewShown(app));
    } else {
        app.showPreviousJump();
    }
    EXPECT_EQ(app.model().sidebarSelection(), before.selection) << "Up";
}

// The shown item named `objectName` (a hidden card may hold another of that name).
QQuickItem &shownItem(WholeApp &app, const QString &objectName) {
    for (QQuickItem *item : app.shownItems("QQuickItem"))
        if (item->objectName() == objectName) return *item;
    ADD_FAILURE() << "no shown item named " << objectName.toStdString();
    std::abort();
}

// The sidebar's row of `kind` ("overview", "filteredDayButton", "jump"); of a jump, the one of `name`.
QQuickItem &sidebarRow(WholeApp &app, const QString &kind, const QString &name = {}) {
    for (QQuickItem *row : app.shownItems("SidebarRowView"))
        if (row->property("kind").toString() == kind && row->property("captionName").toString().startsWith(name))
            return *row;
    ADD_FAILURE() << "no sidebar row " << kind.toStdString() << " " << name.toStdString();
    std::abort();
}

// The segment labelled `label` of the overview's picker named `pickerName`.
QQuickItem *segmentUnder(QQuickItem &item, const QString &label) {
    if (item.inherits("QQuickAbstractButton") && item.property("text").toString() == label) return &item;
    for (QQuickItem *child : item.childItems())
        if (QQuickItem *segment = segmentUnder(*child, label)) return segment;
    return nullptr;
}

QQuickItem &pickerSegment(WholeApp &app, const QString &pickerName, const QString &label) {
    QQuickItem *segment = segmentUnder(app.item(pickerName), label);
    if (!segment) {
        ADD_FAILURE() << "no segment " << label.toStdString();
        std::abort();
    }
    return *segment;
}

void clickHeatmapDayOf(WholeApp &app, const JumpGroup &group) {
    auto &heatmap = static_cast<JumpHeatmapView &>(app.item(QStringLiteral("heatmap")));
    const QDate day = dateTimeOf(*group.jumpDate).toTimeZone(QTimeZone::systemTimeZone()).date();
    const QRectF cell = heatmap.cellRect(day.toString(Qt::ISODate));
    ASSERT_FALSE(cell.isEmpty()) << "the heatmap shows the jump's day";
    QTest::mouseClick(&app.window(), Qt::LeftButton, {}, heatmap.mapToScene(cell.center()).toPoint());
    EXPECT_EVENTUALLY(app.model().overviewSelectedDay().has_value());
}

// The welcome view's button hides with its view; the keys then go to the jump list, not to the button.
TEST(KeyboardJourney, AfterTheWelcomeButtonDownOpensTheFirstJumpAndSpaceZooms) {
    WholeApp app;
    app.picker.answer = app.folders().me();
    app.click(app.item(QStringLiteral("openJumpsFolderButton")));
    EXPECT_EVENTUALLY(isOverviewShown(app));
    ASSERT_EQ(app.picker.requests.size(), 1u);

    app.showNextJump();
    EXPECT_EQ(app.model().selectedGroup(), app.model().jumpGroups().front());
    expectSpaceTogglesZoom(app);
    EXPECT_EQ(app.picker.requests.size(), 1u) << "no second folder panel";
}

// Every kind of control the user clicks, on the overview and on a jump's page, leaves the keys to the
// content.
TEST(KeyboardJourney, TheKeysReachTheContentWhateverWasClicked) {
    WholeApp app;
    app.openJumpFolders();
    // A jump loaded first, so that Space has a zoom to toggle on the overview too.
    app.showNextJump();
    app.press(Qt::Key_Up);
    EXPECT_EVENTUALLY(isOverviewShown(app));
    const JumpGroup firstJump = app.model().jumpGroups().front();
    const QString firstJumpName = QString::fromStdString(firstJump.primaryEntry.name);

    app.click(pickerSegment(app, QStringLiteral("rangePicker"), QStringLiteral("All")));
    expectKeysActOnContent(app, "the range picker");
    app.click(pickerSegment(app, QStringLiteral("modePicker"), QStringLiteral("Stats")));
    expectKeysActOnContent(app, "the mode picker");
    app.click(pickerSegment(app, QStringLiteral("modePicker"), QStringLiteral("Heatmap")));
    EXPECT_EVENTUALLY(app.item(QStringLiteral("heatmapCard")).opacity() == 1.0);

    clickHeatmapDayOf(app, firstJump);
    expectKeysActOnContent(app, "a heatmap day");
    app.click(sidebarRow(app, QStringLiteral("filteredDayButton")));
    EXPECT_FALSE(app.model().overviewSelectedDay());
    expectKeysActOnContent(app, "the sidebar's \"Filtered Day\" button");
    clickHeatmapDayOf(app, firstJump);
    app.click(app.item(QStringLiteral("clearDayFilterButton")));
    EXPECT_FALSE(app.model().overviewSelectedDay());
    clickHeatmapDayOf(app, firstJump);
    expectKeysActOnContent(app, "\"Clear Day Filter\"");
    app.click(app.item(QStringLiteral("clearDayFilterButton")));

    app.click(shownItem(app, QStringLiteral("jumpRow_") + firstJumpName));
    EXPECT_EVENTUALLY(!app.model().isLoading() && !app.shownItems("JumpStatsBar").empty());
    expectKeysActOnContent(app, "a row of the overview's jump list");

    app.click(app.item(QStringLiteral("zoom-Canopy")));
    expectKeysActOnContent(app, "a zoom toggle");
    app.chooseInDataSeriesMenu(QStringLiteral("Glide Ratio"));
    expectKeysActOnContent(app, "the \"Data Series\" menu");
    app.click(*app.shownItems("JumpStatsBar").back()->findChild<QQuickItem *>(QStringLiteral("nameButton")));
    expectKeysActOnContent(app, "a statistics bar's name");
    app.click(sidebarRow(app, QStringLiteral("jump"), firstJumpName));
    expectKeysActOnContent(app, "a jump in the sidebar");
    app.click(sidebarRow(app, QStringLiteral("overview")));
    EXPECT_EVENTUALLY(isOverviewShown(app));
    expectKeysActOnContent(app, "the sidebar's \"Overview\"");
}

} // namespace
} // namespace korvanta
