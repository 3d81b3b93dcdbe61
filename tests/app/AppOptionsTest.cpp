#include "app/AppOptions.h"

#include "QtPrinters.h"
#include "app/ScriptedRun.h"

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

// Each option on its own is a scripted run's: without one, nothing would carry it out.
TEST(AppOptions, EveryOptionButTheSizeAsksForAScriptedRun) {
    EXPECT_FALSE(ScriptedRun::isNeeded(*parse({"--size", "800x600"})));
    const QStringList each[] = {
        {"--open", "/j"},      {"--companion", "/j"},     {"--select", "1"}, {"--screenshot", "/x"},
        {"--timings"},         {"--hover", "1"},          {"--zoom", "1:2"}, {"--zoom-mode", "all"},
        {"--hide-track", "1"}, {"--series", "Elevation"}, {"--series", ""},  {"--overview-mode", "Stats"}};
    for (const QStringList &arguments : each) {
        const auto options = parse(arguments);
        ASSERT_TRUE(options) << arguments.join(' ').toStdString();
        EXPECT_TRUE(ScriptedRun::isNeeded(*options)) << arguments.join(' ').toStdString();
    }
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
