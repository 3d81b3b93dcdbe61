#include "ModelFixture.h"
#include "core/DerivedJumpData.h"
#include "core/Zoom.h"
#include "model/QmlForms.h"

#include <QDateTime>
#include <QFile>
#include <QSignalSpy>

namespace korvanta {

namespace {

constexpr std::int64_t day = 24 * 3600;

// Three of the user's jumps a day apart, the newest joined by a companion who started recording 30 s
// earlier, and one file that is no track at all (it has no date, so it is listed last).
class KorvantaModelLoadTest : public ModelTest {
protected:
    KorvantaModelLoadTest() {
        writeTrackFile(me + "/first.csv", -2 * day);
        writeTrackFile(me + "/second.csv", -day);
        writeTrackFile(me + "/third.csv");
        writeTextFile(me + "/notes.csv", "a,b\nc,d\ne,f\n");
        writeTrackFile(anna + "/anna.csv", -30);
        start().openFolder(me);
        model().addCompanionFolder(anna);
        executor.runAll();
    }

    const JumpGroup &group(const std::string &name) {
        for (const JumpGroup &candidate : model().jumpGroups())
            if (candidate.primaryEntry.name == name) return candidate;
        throw std::out_of_range(name);
    }
    void select(const std::string &name) {
        const JumpGroup chosen = group(name);
        model().setSelectedGroup(chosen);
        model().setSidebarSelection(SidebarSelection::jumpGroup(chosen));
        model().loadGroup(chosen);
    }
    std::string selectedName() {
        const auto &selection = model().sidebarSelection();
        if (!selection) return "none";
        if (selection->isOverview()) return "overview";
        return selection->group()->primaryEntry.name;
    }
    std::string primaryTrackName() {
        return model().tracks().empty() ? "none" : model().tracks().front().file().fileName;
    }
    std::optional<ClosedRange> spanOf(ZoomMode mode) { return zoomSpan(mode, model().visibleTracks()); }

    const QString me = makeFolder("me");
    const QString anna = makeFolder("anna");
};

} // namespace

TEST_F(KorvantaModelLoadTest, ALoadPublishesTheTracksOnOneTimeAxisZoomedToTheNamedZoom) {
    QSignalSpy cameraChanged(&model(), &KorvantaModel::cameraUpdateTriggerChanged);
    select("third");
    EXPECT_TRUE(model().isLoading());
    EXPECT_TRUE(model().tracks().empty()) << "nothing changes before the result arrives";
    executor.runAll();

    ASSERT_EQ(model().tracks().size(), 2u);
    EXPECT_EQ(model().tracks()[0].jumperName(), "me");
    EXPECT_EQ(model().tracks()[1].jumperName(), "anna");
    EXPECT_DOUBLE_EQ(model().tracks()[1].elapsed()[0], -30.0);
    EXPECT_EQ(model().chartData().size(), 2u);
    EXPECT_EQ(model().distanceData().size(), 1u);
    EXPECT_EQ(model().horizontalDistanceData().size(), 2u);
    EXPECT_EQ(model().visibleChartTracks().size(), 2u);
    EXPECT_EQ(model().visibleDistanceDataCache().size(), 1u);
    EXPECT_FALSE(model().visibleMapSegments().empty());
    EXPECT_EQ(model().activeZoomMode(), ZoomMode::freefallAndCanopy);
    ASSERT_TRUE(model().zoomRange());
    EXPECT_EQ(model().zoomRange(), spanOf(ZoomMode::freefallAndCanopy));
    EXPECT_TRUE(model().visibleMapRegionCache());
    EXPECT_FALSE(model().isLoading());
    EXPECT_FALSE(model().errorMessage());
    EXPECT_EQ(model().cameraUpdateTrigger(), 1);
    EXPECT_EQ(cameraChanged.count(), 1);
    EXPECT_TRUE(access.openAccesses() == (QStringList{anna, me})) << "every file's access was stopped";
}

// The zoom is taken when the jump is picked: changing it while the load runs does not change how the jump
// opens, and the load never assigns the mode itself.
TEST_F(KorvantaModelLoadTest, TheZoomInForceWhenAJumpIsPickedIsReappliedToIt) {
    model().setActiveZoomMode(ZoomMode::canopy);
    select("third");
    model().resetZoom();
    executor.runAll();
    EXPECT_FALSE(model().activeZoomMode());
    EXPECT_EQ(model().zoomRange(), spanOf(ZoomMode::canopy));

    select("second");
    model().setActiveZoomMode(ZoomMode::freefall);
    executor.runAll();
    EXPECT_EQ(model().activeZoomMode(), ZoomMode::freefall);
    EXPECT_FALSE(model().zoomRange()) << "picked with no named zoom: the whole jump";
}

// The load derives in the units of the request; a result that lands after the units changed is published
// in the units now in force, as a jump already shown would be.
TEST_F(KorvantaModelLoadTest, UnitsChangedWhileAJumpLoadsApplyToIt) {
    struct Case {
        bool useMetric;
        bool useAGL;
    };
    // From imperial units above ground: the units change, the altitude reference, both.
    const Case cases[] = {{true, true}, {false, false}, {true, false}};
    for (const Case &c : cases) {
        model().setUseMetric(false);
        model().setUseAGL(true);
        select("first");
        executor.runAll();

        select("third");
        model().setUseMetric(c.useMetric);
        model().setUseAGL(c.useAGL);
        executor.runAll();
        ASSERT_EQ(model().tracks().size(), 2u);
        const DerivedJumpData expected =
            deriveJumpData(model().tracks(), {.useMetric = c.useMetric, .useAGL = c.useAGL});
        const std::string units =
            std::string(c.useMetric ? "metric" : "imperial") + (c.useAGL ? ", AGL" : ", MSL");
        EXPECT_EQ(model().chartData(), expected.chartData) << units;
        for (const JumpTrack &track : model().tracks()) {
            const HorizontalDistanceSeriesData &shown = model().horizontalDistanceData().at(track.id());
            const HorizontalDistanceSeriesData &wanted = expected.horizontalDistanceData.at(track.id());
            EXPECT_EQ(shown.traveled, wanted.traveled) << units;
            EXPECT_EQ(shown.fromExit, wanted.fromExit) << units;
        }
        ASSERT_EQ(model().distanceData().size(), 1u);
        EXPECT_EQ(model().distanceData()[0].data, expected.distanceData[0].data) << units;
        const ChartPoints &visible = model().visibleChartTracks().at(0).seriesData[DataSeries::elevation];
        ASSERT_FALSE(visible.empty());
        EXPECT_EQ(visible.front(), expected.chartData[0][DataSeries::elevation][visible.front().id]) << units;
    }
}

TEST_F(KorvantaModelLoadTest, OfTwoLoadsOnlyTheLaterRequestIsPublished) {
    select("second");
    select("third");
    executor.runBackground(1);
    executor.runMain();
    EXPECT_EQ(primaryTrackName(), "third");
    EXPECT_FALSE(model().isLoading());

    QSignalSpy tracksChanged(&model(), &KorvantaModel::tracksChanged);
    executor.runAll();
    EXPECT_EQ(primaryTrackName(), "third");
    EXPECT_EQ(tracksChanged.count(), 0);
    EXPECT_EQ(model().cameraUpdateTrigger(), 1);
}

TEST_F(KorvantaModelLoadTest, AFailedLoadClearsTheTracksAndTellsWhyTheUsersFileFailed) {
    const QString missingText = "The file “third” couldn’t be read: No such file or directory";
    struct Case {
        const char *jump;
        std::function<void()> arrange;
        std::string message;
    };
    const Case cases[] = {
        {"notes", [] {}, "Invalid FlySight CSV format"},
        {"third", [&] { QFile::remove(me + "/third.csv"); }, missingText.toStdString()},
        // Another main folder was opened and its list is not published yet: the old jump's user is gone.
        {"second", [&] { model().openFolder(anna); }, "Failed to load jump data"},
    };
    for (const Case &c : cases) {
        select("first");
        executor.runAll();
        ASSERT_EQ(model().tracks().size(), 1u);

        const std::int64_t camera = model().cameraUpdateTrigger();
        c.arrange();
        select(c.jump);
        executor.runAll();
        EXPECT_EQ(model().errorMessage(), c.message) << c.jump;
        EXPECT_TRUE(model().tracks().empty()) << c.jump;
        EXPECT_TRUE(model().chartData().empty()) << c.jump;
        EXPECT_TRUE(model().visibleChartTracks().empty()) << c.jump;
        EXPECT_FALSE(model().visibleMapRegionCache()) << c.jump;
        EXPECT_EQ(selectedName(), c.jump) << "the selection stays on the failed jump";
        EXPECT_FALSE(model().isLoading());
        EXPECT_EQ(model().cameraUpdateTrigger(), camera) << c.jump;
    }
}

TEST_F(KorvantaModelLoadTest, ACompanionWhoseFileIsGoneLeavesTheUserAloneWithoutAnAlert) {
    QFile::remove(anna + "/anna.csv");
    select("third");
    executor.runAll();
    EXPECT_EQ(model().tracks().size(), 1u);
    EXPECT_TRUE(model().distanceData().empty());
    EXPECT_FALSE(model().errorMessage());
}

TEST_F(KorvantaModelLoadTest, DownAndUpStepThroughTheJumpListAndAboveItToTheOverview) {
    ASSERT_EQ(model().jumpGroups().size(), 4u);
    model().setSidebarSelection(std::nullopt);
    model().selectNextGroup();
    EXPECT_EQ(selectedName(), "none") << "no selection: down does nothing";

    model().setSidebarSelection(SidebarSelection::overview());
    model().selectNextGroup();
    EXPECT_EQ(selectedName(), "third");
    EXPECT_EQ(model().selectedGroup(), group("third"));
    EXPECT_TRUE(model().isLoading());
    model().selectNextGroup();
    model().selectNextGroup();
    model().selectNextGroup();
    EXPECT_EQ(selectedName(), "notes");
    const std::int64_t loadRevision = model().loadRevision();
    model().selectNextGroup();
    EXPECT_EQ(selectedName(), "notes") << "down on the last jump does nothing";
    EXPECT_EQ(model().loadRevision(), loadRevision);

    model().selectPreviousGroup();
    model().selectPreviousGroup();
    model().selectPreviousGroup();
    EXPECT_EQ(selectedName(), "third");
    executor.runAll();
    ASSERT_EQ(primaryTrackName(), "third");

    model().selectPreviousGroup();
    EXPECT_EQ(selectedName(), "overview");
    EXPECT_FALSE(model().selectedGroup());
    EXPECT_EQ(primaryTrackName(), "third") << "the tracks stay behind the overview";
    model().selectPreviousGroup();
    EXPECT_EQ(selectedName(), "overview");
}

TEST_F(KorvantaModelLoadTest, HidingATrackRebuildsTheWindowAndSpansTheNamedZoomOverWhatIsVisible) {
    select("third");
    executor.runAll();
    const Uuid companion = model().tracks()[1].id();
    const auto bothSpan = model().zoomRange();
    QSignalSpy hiddenChanged(&model(), &KorvantaModel::hiddenTrackIDsChanged);

    model().toggleTrackVisibility(companion);
    EXPECT_EQ(model().visibleChartTracks().size(), 1u);
    EXPECT_EQ(model().visibleTracks().size(), 1u);
    EXPECT_EQ(model().zoomRange(), spanOf(ZoomMode::freefallAndCanopy));
    EXPECT_NE(model().zoomRange(), bothSpan) << "the companion left 30 s earlier";

    model().toggleTrackVisibility(companion);
    EXPECT_EQ(model().visibleChartTracks().size(), 2u);
    EXPECT_EQ(model().zoomRange(), bothSpan);
    EXPECT_EQ(hiddenChanged.count(), 2);
    EXPECT_EQ(model().cameraUpdateTrigger(), 3);

    model().toggleTrackVisibility(model().tracks()[0].id());
    EXPECT_TRUE(model().visibleDistanceDataCache().empty()) << "separations are measured from the user";
    EXPECT_EQ(model().visibleChartTracks()[0].trackIndex, 1);
    EXPECT_FALSE(model().visibleChartTracks()[0].isPrimary);
}

TEST_F(KorvantaModelLoadTest, SelectDayKeepsTheFirstInstantOfTheLocalDay) {
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "America/New_York");
    const QDateTime afternoon(QDate(2024, 3, 10), QTime(15, 30),
                              Qt::LocalTime); // the day clocks spring forward
    model().selectDay(instantOf(afternoon));
    ASSERT_TRUE(model().overviewSelectedDay());
    const QDateTime start = dateTimeOf(*model().overviewSelectedDay()).toLocalTime();
    EXPECT_EQ(start, QDateTime(QDate(2024, 3, 10), QTime(0, 0), Qt::LocalTime));
    EXPECT_EQ(start.toUTC(), QDateTime(QDate(2024, 3, 10), QTime(5, 0), Qt::UTC));

    model().selectDay(std::nullopt);
    EXPECT_FALSE(model().overviewSelectedDay());
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
}

} // namespace korvanta
