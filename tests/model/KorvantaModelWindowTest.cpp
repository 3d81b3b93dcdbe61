#include "ModelFixture.h"
#include "core/UnitFactors.h"
#include "model/SettingKeys.h"

#include <QCoreApplication>
#include <QSignalSpy>

namespace korvanta {

namespace {

// One loaded jump of the user and a companion who recorded 30 s earlier, samples 0.2 s apart.
class KorvantaModelWindowTest : public ModelTest {
protected:
    void SetUp() override {
        writeTrackFile(makeFolder("me") + "/jump.csv");
        writeTrackFile(makeFolder("anna") + "/anna.csv", -30);
        start().openFolder(makeFolder("me"));
        model().addCompanionFolder(makeFolder("anna"));
        executor.runAll();
        loadFirstJump();
        ASSERT_EQ(model().tracks().size(), 2u);
    }

    double firstElevation() {
        return model().visibleChartTracks().front().seriesData[DataSeries::elevation][0].value;
    }
};

} // namespace

TEST_F(KorvantaModelWindowTest, SpaceTogglesBetweenTheWholeJumpAndFreefallWithCanopy) {
    const auto named = model().zoomRange();
    ASSERT_TRUE(named);

    model().toggleZoom();
    EXPECT_FALSE(model().activeZoomMode());
    EXPECT_FALSE(model().zoomRange());
    EXPECT_FALSE(model().visibleMapRegionCache());
    EXPECT_EQ(model().visibleChartTracks().front().seriesData[DataSeries::elevation].size(),
              model().tracks().front().samples().size());

    model().toggleZoom();
    EXPECT_EQ(model().activeZoomMode(), ZoomMode::freefallAndCanopy);
    EXPECT_EQ(model().zoomRange(), named);

    model().setActiveZoomMode(ZoomMode::canopy); // a mode alone is a zoomed state too
    model().setZoomRange(std::nullopt);
    model().toggleZoom();
    EXPECT_FALSE(model().activeZoomMode());
}

TEST_F(KorvantaModelWindowTest, AssigningTheSameZoomRangeIsSilentButRebuildsTheWindow) {
    QSignalSpy zoomChanged(&model(), &KorvantaModel::zoomRangeChanged);
    QSignalSpy visibleChanged(&model(), &KorvantaModel::visibleChartTracksChanged);
    QSignalSpy regionChanged(&model(), &KorvantaModel::visibleMapRegionCacheChanged);
    model().setZoomRange(model().zoomRange());
    EXPECT_EQ(zoomChanged.count(), 0);
    EXPECT_EQ(visibleChanged.count(), 1);
    EXPECT_EQ(regionChanged.count(), 0) << "the region compares equal";
}

TEST_F(KorvantaModelWindowTest, HoverStoresThePrimarysNearestSampleTimeAndNotifiesOnlyOnChange) {
    QSignalSpy hoveredChanged(&model(), &KorvantaModel::hoveredSecondsChanged);
    QSignalSpy pointsChanged(&model(), &KorvantaModel::hoveredPointsChanged);
    QSignalSpy visibleChanged(&model(), &KorvantaModel::visibleChartTracksChanged);

    model().hover(std::optional(10.11));
    EXPECT_NEAR(*model().hoveredSeconds(), 10.2, 1e-9);
    model().hover(std::optional(10.15));
    model().hover(std::optional(10.25));
    EXPECT_EQ(hoveredChanged.count(), 1);
    model().hover(std::optional(10.05));
    EXPECT_NEAR(*model().hoveredSeconds(), 10.0, 1e-9);
    EXPECT_EQ(hoveredChanged.count(), 2);
    EXPECT_EQ(pointsChanged.count(), 2);
    EXPECT_EQ(visibleChanged.count(), 0) << "hovering never rebuilds the window";

    const auto points = model().hoveredPoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(points[0] && points[1]);

    model().hover(std::nullopt);
    model().hover(std::nullopt);
    EXPECT_FALSE(model().hoveredSeconds());
    EXPECT_EQ(hoveredChanged.count(), 3);

    model().closeFolder();
    model().hover(std::optional(3.33));
    EXPECT_EQ(model().hoveredSeconds(), 3.33) << "with no jump the pointer's own time";
}

TEST_F(KorvantaModelWindowTest, AUnitChangeFromOutsideRecomputesTheChartsInTheNewUnits) {
    model().setUseMetric(true); // as the window content does: the flag, then the recomputation
    model().recomputeDerivedData();
    const double metres = firstElevation();
    QCoreApplication::processEvents();
    QSignalSpy distanceChanged(&model(), &KorvantaModel::distanceDataChanged);

    settings.setValue(settingKeys::useMetric, SettingValue::fromBool(false));
    QCoreApplication::processEvents();
    EXPECT_FALSE(model().useMetric());
    EXPECT_NEAR(firstElevation(), metres * feetPerMetre, 1e-9);
    EXPECT_EQ(distanceChanged.count(), 2) << "emptied, then one companion appended";
    EXPECT_EQ(model().formatAltitude(1000), "3281 ft");
    EXPECT_EQ(model().formattedValue(DataSeries::elevation, 812.4), "812 ft AGL");

    model().setUseAGL(false);
    EXPECT_GT(firstElevation(), metres * feetPerMetre) << "heights above sea level";
    EXPECT_EQ(model().unit(DataSeries::elevation), "ft MSL");
}

TEST_F(KorvantaModelWindowTest, TheJumpRunLineComesFromThePrimaryTrackWhetherHiddenOrNot) {
    const auto line = model().jumpRunLine();
    ASSERT_TRUE(line);
    model().toggleTrackVisibility(model().tracks().front().id());
    EXPECT_EQ(model().jumpRunLine(), line);
}

} // namespace korvanta
