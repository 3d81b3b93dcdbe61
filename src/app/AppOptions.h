#pragma once

#include "core/DisplayWindow.h"
#include "core/OverviewOptions.h"
#include "detail/ZoomToggles.h"
#include "model/SeriesSetTexts.h"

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

// Command-line options for scripted runs (scripts/screenshot, start-up timing); a user starts the app
// without any.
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

// None, with `error` set, when the arguments are not understood.
std::optional<AppOptions> parseAppOptions(const QStringList &arguments, QString *error);

} // namespace korvanta
