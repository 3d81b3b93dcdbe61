#include "app/AppOptions.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace korvanta {
namespace {

std::optional<AppOptions> parse(QStringList arguments, QString *error = nullptr) {
    QString ignored;
    arguments.prepend("korvanta");
    return parseAppOptions(arguments, error ? error : &ignored);
}

TEST(AppOptions, NoneForAUserStart) {
    const auto options = parse({});
    ASSERT_TRUE(options);
    EXPECT_EQ(*options, AppOptions{});
}

TEST(AppOptions, TheScriptedRun) {
    const auto options =
        parse({"--open", "/j/me", "--companion", "/j/a", "--companion", "/j/b", "--select", "2",
               "--screenshot", "/tmp/x.png", "--size", "1280x800", "--timings", "--overview-mode", "Stats"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->mainFolder, "/j/me");
    EXPECT_EQ(options->companions, QStringList({"/j/a", "/j/b"}));
    EXPECT_EQ(options->select, 2);
    EXPECT_EQ(options->screenshot, "/tmp/x.png");
    EXPECT_EQ(options->size, QSize(1280, 800));
    EXPECT_TRUE(options->printTimings);
    EXPECT_EQ(options->overviewMode, OverviewMode::stats);
}

TEST(AppOptions, HowTheLoadedJumpIsShown) {
    const auto options = parse({"--hover", "60.5", "--zoom", "-2.5:90", "--hide-track", "2"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->hoverSeconds, 60.5);
    EXPECT_EQ(options->zoomRange, (ClosedRange{-2.5, 90}));
    EXPECT_EQ(options->hiddenTrack, 2);
    EXPECT_FALSE(options->zoomButton);
    EXPECT_FALSE(options->chartSeries);
}

TEST(AppOptions, SeriesByTheirMenuNamesAndNoneAtAll) {
    const auto some = parse({"--series", "Vertical Speed, Total Distance,Elevation"});
    ASSERT_TRUE(some);
    EXPECT_EQ(some->chartSeries, (ChartSeries{{DataSeries::elevation, DataSeries::verticalSpeed},
                                              {DistanceSeries::totalDistance}}));
    const auto none = parse({"--series", ""});
    ASSERT_TRUE(none);
    EXPECT_EQ(none->chartSeries, ChartSeries{});
}

TEST(AppOptions, ZoomModesNameTheToolbarButtons) {
    const std::pair<const char *, ZoomToggle> cases[] = {{"all", ZoomToggle::all},
                                                         {"ffcanopy", ZoomToggle::freefallAndCanopy},
                                                         {"freefall", ZoomToggle::freefall},
                                                         {"canopy", ZoomToggle::canopy}};
    for (const auto &[name, toggle] : cases) {
        const auto options = parse({"--zoom-mode", name});
        ASSERT_TRUE(options) << name;
        EXPECT_EQ(options->zoomButton, toggle) << name;
    }
}

// Only a picture or the timings end the run by themselves; folders and a jump to show are a user's start
// like any other, which no deadline may end.
TEST(AppOptions, OnlyThePictureAndTheTimingsMakeAScriptedRun) {
    const std::pair<QStringList, StartKind> cases[] = {
        {{}, StartKind::asUsual},
        {{"--size", "800x600"}, StartKind::asUsual},
        {{"--open", "/j"}, StartKind::withOptions},
        {{"--open", "/j", "--companion", "/a", "--select", "2"}, StartKind::withOptions},
        {{"--companion", "/j"}, StartKind::withOptions},
        {{"--select", "1"}, StartKind::withOptions},
        {{"--hover", "1"}, StartKind::withOptions},
        {{"--zoom", "1:2"}, StartKind::withOptions},
        {{"--zoom-mode", "all"}, StartKind::withOptions},
        {{"--hide-track", "1"}, StartKind::withOptions},
        {{"--series", ""}, StartKind::withOptions},
        {{"--overview-mode", "Stats"}, StartKind::withOptions},
        {{"--screenshot", "/x.png"}, StartKind::scripted},
        {{"--timings"}, StartKind::scripted},
        {{"--open", "/j", "--select", "1", "--screenshot", "/x.png"}, StartKind::scripted},
        {{"--open", "/j", "--timings"}, StartKind::scripted},
    };
    for (const auto &[arguments, kind] : cases) {
        const auto options = parse(arguments);
        ASSERT_TRUE(options) << arguments.join(' ').toStdString();
        EXPECT_EQ(startKindOf(*options), kind) << arguments.join(' ').toStdString();
    }
}

TEST(AppOptions, HelpAndVersionAreAnsweredWhateverElseIsGiven) {
    const std::pair<QStringList, bool> cases[] = {
        {{"--help"}, true},
        {{"-h"}, true},
        {{"--help-all"}, true},
        {{"--version"}, true},
        {{"-v"}, true},
        {{"--open", "/j", "--help"}, true},
        {{"--frobnicate", "--version"}, true}, // the answer then reports the mistake, as Qt's parser does
        {{}, false},
        {{"--open", "--help"}, false}, // the folder is named "--help"
        {{"--open", "/j", "--select", "2"}, false},
    };
    for (const auto &[arguments, asks] : cases)
        EXPECT_EQ(asksForHelpOrVersion(QStringList{"korvanta"} + arguments), asks)
            << arguments.join(' ').toStdString();
}

TEST(AppOptions, BadValuesAreRefusedWithAReason) {
    const QStringList bad[] = {{"--select", "0"},
                               {"--select", "x"},
                               {"--size", "1280"},
                               {"--size", "0x700"},
                               {"--frobnicate"},
                               {"stray"},
                               {"--size", "1280x800x2"},
                               {"--hover", "soon"},
                               {"--hover", "nan"},
                               {"--hover", "inf"},
                               {"--zoom", "30"},
                               {"--zoom", "30:30"},
                               {"--zoom", "60:30"},
                               {"--zoom", "1:2:3"},
                               {"--zoom", "a:b"},
                               {"--zoom-mode", "Canopy"},
                               {"--zoom-mode", "ff+canopy"},
                               {"--hide-track", "0"},
                               {"--hide-track", "first"},
                               {"--overview-mode", "stats"},
                               {"--zoom", "0:60", "--zoom-mode", "canopy"},
                               {"--series", "Elevation,Altitude"},
                               {"--series", "elevation"}};
    for (const QStringList &arguments : bad) {
        QString error;
        EXPECT_FALSE(parse(arguments, &error)) << arguments.join(' ').toStdString();
        EXPECT_FALSE(error.isEmpty()) << arguments.join(' ').toStdString();
    }
}

} // namespace
} // namespace korvanta
