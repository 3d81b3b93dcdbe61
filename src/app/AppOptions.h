#pragma once

#include "core/DisplayWindow.h"
#include "core/OverviewOptions.h"
#include "detail/ZoomToggles.h"
#include "model/SeriesSetTexts.h"

#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace korvanta {

// The chart rows to show, as the "Data Series" menu's toggles leave them.
struct ChartSeries {
    DataSeriesSet series;
    DistanceSeriesSet distanceSeries;

    friend bool operator==(const ChartSeries &, const ChartSeries &) = default;
};

// Command-line options: folders to open and a jump to choose and show as asked, for a user's start or
// for scripted runs (scripts/screenshot, start-up timing).
struct AppOptions {
    QString mainFolder;        // opened as the main folder, as if picked in the panel
    QStringList companions;    // then added as companions, in order
    std::optional<int> select; // the jump to choose once the list is in, counted from 1
    QString screenshot;        // save a picture of the window here once loading has ended, then quit
    std::optional<QSize> size; // the window's size instead of the remembered one
    bool printTimings = false; // print the times to the first frame and to the jump list, then quit
    std::optional<OverviewMode> overviewMode; // the overview's mode, as its picker sets it
    // How the loaded jump is shown in the picture, each as the user would set it:
    std::optional<ChartSeries> chartSeries; // also none at all, which the stored settings cannot ask for
    std::optional<double> hoverSeconds;     // the hovered time, on the jump's common time axis
    std::optional<ClosedRange> zoomRange;   // a zoom range, as dragging across the charts sets it
    std::optional<ZoomToggle> zoomButton;   // the zoom of that toolbar button
    std::optional<int> hiddenTrack;         // this track hidden, counted from 1

    friend bool operator==(const AppOptions &, const AppOptions &) = default;
};

// Whether the arguments ask for the help or the version text (-h, --help, --help-all, -v, --version).
bool asksForHelpOrVersion(const QStringList &arguments);

// Prints the help or version text that the application's arguments ask for, as every Qt program does,
// and ends the process. A QCoreApplication is enough: the answer needs no display.
[[noreturn]] void answerHelpOrVersion(const QCoreApplication &application);

// None, with `error` set, when the arguments are not understood.
std::optional<AppOptions> parseAppOptions(const QStringList &arguments, QString *error);

// What a start with the options does.
enum class StartKind {
    asUsual,     // nothing to carry out
    withOptions, // opens the folders, chooses and shows the jump as asked; then the user's, as any start
    scripted,    // as with options, then saves the picture or prints the start-up times and quits; gives up
                 // when loading has not ended after two minutes
};
StartKind startKindOf(const AppOptions &options);

} // namespace korvanta
