#include "ShownUnits.h"
#include "WholeApp.h"
#include "content/Eventually.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

using testing::WholeApp;

struct SeriesSet {
    const char *name;
    QByteArray settings;
    // Switched in the "Data Series" menu once the jump is shown.
    QStringList switchedInMenu;
};

void PrintTo(const SeriesSet &set, std::ostream *out) {
    *out << set.name;
}

class UnitsJourney : public ::testing::TestWithParam<SeriesSet> {};

// The chart rows are rebuilt with every change of units, while the page lays them out.
TEST_P(UnitsJourney, UnitsChosenFiveTimesInTheSettingsWindowWithATwoJumperJumpShown) {
    WholeApp app(GetParam().settings);
    app.openJumpFolders();
    app.showNextJump();
    ASSERT_EQ(app.model().tracks().size(), 2u);
    for (const QString &label : GetParam().switchedInMenu) app.chooseInDataSeriesMenu(label);

    app.openSettings();
    bool useMetric = true;
    for (int choice = 0; choice < 5; ++choice) {
        useMetric = !useMetric;
        app.chooseUnits(useMetric);
        EXPECT_EVENTUALLY(app.model().useMetric() == useMetric);
    }
    app.waitForFrames();
    EXPECT_FALSE(app.model().useMetric());
    EXPECT_TRUE(showsUnits(app, false));
    EXPECT_EQ(app.settingsFromFile().value("useMetric"), QJsonValue(false));
}

INSTANTIATE_TEST_SUITE_P(
    WholeApp, UnitsJourney,
    ::testing::Values(
        SeriesSet{"NoRows",
                  R"({"useMetric": true, "enabledSeries": ["Elevation"], "enabledDistanceSeries": []})",
                  {"Elevation"}},
        SeriesSet{"ElevationOnly",
                  R"({"useMetric": true, "enabledSeries": ["Elevation"], "enabledDistanceSeries": [],
                      "useAGL": false})",
                  {}},
        SeriesSet{"AllRows",
                  R"({"useMetric": true, "useAGL": true,
                      "enabledSeries": ["Elevation", "Horizontal Speed", "Vertical Speed", "Total Speed",
                                        "Glide Ratio", "Dive Angle"],
                      "enabledDistanceSeries": ["Horizontal Distance", "Vertical Distance", "Total Distance"]})",
                  {}}),
    [](const auto &info) { return info.param.name; });

// Another program, or a second instance of the app, rewrites "useMetric" while a jump is shown.
TEST(UnitsJourney, UnitsRewrittenInTheSettingsFileFromOutsideWithAJumpShown) {
    WholeApp app(R"({"useMetric": true})");
    app.openJumpFolders();
    app.showNextJump();
    ASSERT_EQ(app.model().tracks().size(), 2u);
    // The pointer rests on a chart, whose read-outs follow every change of units.
    app.hoverFirstChart();

    bool useMetric = true;
    for (int write = 0; write < 5; ++write) {
        useMetric = !useMetric;
        QJsonObject settings = app.settingsFromFile();
        settings.insert("useMetric", useMetric);
        app.writeSettingsFromOutside(settings);
        EXPECT_EVENTUALLY(app.model().useMetric() == useMetric);
        app.waitForFrames();
    }
    EXPECT_TRUE(showsUnits(app, false));
}

} // namespace
} // namespace korvanta
