#include "ModelFixture.h"
#include "SignalLog.h"

namespace korvanta {

namespace {

constexpr std::int64_t day = 24 * 3600;

// The chained notifications of the computed values follow their sources; they are left out of the logs.
const QStringList computed{"visibleTracks", "hoveredPoints"};

// Two of the user's jumps a day apart, the newer joined by a companion, and a file that is no track.
class KorvantaModelOrderTest : public ModelTest {
protected:
    void SetUp() override {
        writeTrackFile(me + "/older.csv", -day);
        writeTrackFile(me + "/newer.csv");
        writeTextFile(me + "/notes.csv", "a,b\nc,d\ne,f\n");
        writeTrackFile(anna + "/anna.csv", -30);
        start().openFolder(me);
        model().addCompanionFolder(anna);
        executor.runAll();
        log.emplace(&model());
    }

    void select(const std::string &name) {
        for (const JumpGroup &group : model().jumpGroups()) {
            if (group.primaryEntry.name != name) continue;
            const JumpGroup chosen = group;
            model().setSelectedGroup(chosen);
            model().setSidebarSelection(SidebarSelection::jumpGroup(chosen));
            model().loadGroup(chosen);
            return;
        }
        FAIL() << "no jump " << name;
    }
    void loadAndWait(const std::string &name) {
        select(name);
        executor.runAll();
    }
    // Runs the load's background work, then logs only what its result does on the main thread.
    QStringList logOfLoadResult(const std::string &name) {
        select(name);
        executor.runBackground();
        log->take();
        executor.runMain();
        return log->take(computed);
    }

    const QString me = makeFolder("me");
    const QString anna = makeFolder("anna");
    std::optional<SignalLog> log;
};

} // namespace

// The steps of publishing a load, in order: the results, the cleared error, hover and hidden set (whose
// action rebuilds the window, still with the earlier zoom), the flag, the captured zoom re-applied (the
// window again), the camera last.
TEST_F(KorvantaModelOrderTest, ALoadedJumpIsPublishedInItsStepsAndOnlyChangedValuesNotify) {
    loadAndWait("older");
    model().hover(std::optional(40.0));
    model().toggleTrackVisibility(model().tracks()[0].id()); // nothing visible: the named zoom finds no span
    model().setErrorMessage("earlier");

    EXPECT_EQ(logOfLoadResult("newer"),
              (QStringList{"tracks", "chartData", "distanceData", "horizontalDistanceData", "errorMessage",
                           "hoveredSeconds", "hiddenTrackIDs", "visibleChartTracks",
                           "visibleHorizontalDistanceTracks", "visibleDistanceDataCache",
                           "visibleMapSegments", "isLoading", "zoomRange", "visibleChartTracks",
                           "visibleHorizontalDistanceTracks", "visibleDistanceDataCache",
                           "visibleMapSegments", "visibleMapRegionCache", "cameraUpdateTrigger"}));

    // The same jump again: equal chart points, zoom and region are stored silently; the window is still
    // rebuilt twice.
    EXPECT_EQ(
        logOfLoadResult("newer"),
        (QStringList{"tracks", "distanceData", "horizontalDistanceData", "visibleChartTracks",
                     "visibleHorizontalDistanceTracks", "visibleDistanceDataCache", "visibleMapSegments",
                     "isLoading", "visibleChartTracks", "visibleHorizontalDistanceTracks",
                     "visibleDistanceDataCache", "visibleMapSegments", "cameraUpdateTrigger"}));
}

// The load compares its chart points with those held when it was requested; when the model holds others by
// the time it arrives, the comparison is made again with those.
TEST_F(KorvantaModelOrderTest, AChartComparisonMadeWhileLoadingCountsOnlyForThePointsItComparedWith) {
    const auto logOfResult = [&] {
        executor.runBackground();
        log->take();
        executor.runMain();
        return log->take();
    };
    loadAndWait("newer");
    select("newer"); // heights above ground, equal to those held now
    model().setUseAGL(false);
    EXPECT_FALSE(logOfResult().contains("chartData"))
        << "derived anew above sea level, they equal the points held now";

    select("newer");          // heights above sea level, unlike those held now
    model().setUseAGL(false); // the held points are derived anew, above sea level
    EXPECT_FALSE(logOfResult().contains("chartData"));
}

TEST_F(KorvantaModelOrderTest, AFailedLoadClearsEverythingDerivedThenShowsTheError) {
    loadAndWait("newer");
    EXPECT_EQ(
        logOfLoadResult("notes"),
        (QStringList{"tracks", "chartData", "distanceData", "horizontalDistanceData", "visibleChartTracks",
                     "visibleHorizontalDistanceTracks", "visibleMapSegments", "visibleDistanceDataCache",
                     "visibleMapRegionCache", "errorMessage", "isLoading"}));
}

// Equal settings are stored silently, yet the derivation runs: the chart points notify only when they
// differ, the distances always, the separations once emptied and once per companion appended.
TEST_F(KorvantaModelOrderTest, ARecomputationNotifiesChartPointsOnlyWhenTheyDiffer) {
    loadAndWait("newer");
    const QStringList window{"visibleChartTracks", "visibleHorizontalDistanceTracks",
                             "visibleDistanceDataCache", "visibleMapSegments"};
    log->take();
    model().setUseAGL(true);
    EXPECT_EQ(log->take(computed),
              QStringList({"horizontalDistanceData", "distanceData", "distanceData"}) + window);
    model().setUseAGL(false);
    EXPECT_EQ(log->take(computed),
              QStringList({"useAGL", "chartData", "horizontalDistanceData", "distanceData", "distanceData"}) +
                  window);
}

TEST_F(KorvantaModelOrderTest, SelectionsSetTheGroupThenTheSidebarAndAboveTheFirstJumpTheReverse) {
    select("older");
    EXPECT_EQ(log->take(computed),
              (QStringList{"selectedGroup", "sidebarSelection", "isLoading", "loadRevision"}));
    model().selectPreviousGroup();
    EXPECT_EQ(log->take(computed), (QStringList{"selectedGroup", "sidebarSelection", "loadRevision"}));
    model().selectPreviousGroup();
    EXPECT_EQ(log->take(computed), (QStringList{"sidebarSelection", "selectedGroup"}));
}

TEST_F(KorvantaModelOrderTest, ClosingTheFolderDropsWorkReleasesFoldersAndResetsTheWindowInItsSteps) {
    loadAndWait("newer");
    model().toggleTrackVisibility(model().tracks()[1].id());
    model().setActiveZoomMode(ZoomMode::canopy);
    model().applyZoomMode(ZoomMode::canopy);
    model().hover(std::optional(40.0));
    model().selectDay(Instant{0});
    model().setErrorMessage("earlier");
    model().reloadJumpGroups();
    ASSERT_TRUE(model().visibleMapRegionCache());
    const QStringList emptyWindow{"visibleChartTracks", "visibleHorizontalDistanceTracks",
                                  "visibleMapSegments", "visibleDistanceDataCache"};
    log->take();

    const QStringList expected =
        QStringList{
            "jumpGroupsRevision",    "loadRevision",     "jumpers", "jumperAccessingURLs", "jumpGroups",
            "selectedGroup",         "sidebarSelection", "tracks",  "chartData",           "distanceData",
            "horizontalDistanceData"} +
        emptyWindow + QStringList{"visibleMapRegionCache", "hiddenTrackIDs"} + emptyWindow +
        QStringList{"hoveredSeconds", "zoomRange"} + emptyWindow +
        QStringList{"activeZoomMode", "overviewSelectedDay", "errorMessage", "isLoading"};
    model().closeFolder();
    EXPECT_EQ(log->take(computed), expected);
}

} // namespace korvanta
