#include "core/DerivedJumpData.h"
#include "core/HoverSnap.h"
#include "core/JumpTrackBuilder.h"
#include "core/VisibleData.h"
#include "datagen/SyntheticJump.h"
#include "detail/ChartPainter.h"
#include "detail/ChartRowLogic.h"
#include "detail/ChartStack.h"
#include "detail/PixelDecimation.h"
#include "detail/StaticCharts.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <vector>

namespace korvanta {
namespace {

constexpr std::size_t samplesPerTrack = 18'000;
constexpr std::size_t trackCount = 4;
constexpr Color primary{255, 255, 255};

// Four jumpers of one jump, their recordings starting a few seconds apart, derived and cut to the whole
// jump as after a load.
struct LoadedJump {
    std::vector<JumpTrack> tracks;
    DerivedJumpData derived;
    VisibleData visible;
};

const LoadedJump &loadedJump() {
    static const LoadedJump jump = [] {
        std::vector<RawTrack> raw;
        for (std::uint32_t seed = 1; seed <= trackCount; ++seed) {
            datagen::SyntheticJump synthetic = datagen::makeSyntheticJump(samplesPerTrack, 0.5, seed);
            for (FlySightDataPoint &sample : synthetic.samples) sample.time.microseconds += seed * 3'000'000;
            raw.push_back(analyseTrackFile("Jumper", Color{200, 100, 0},
                                           FlySightFile{Uuid::random(), "track", synthetic.samples}));
        }
        LoadedJump loaded{buildJumpTracks(std::move(raw)), {}, {}};
        loaded.derived = deriveJumpData(loaded.tracks, {.useMetric = true, .useAGL = true});
        loaded.visible = updateVisibleData(loaded.tracks, {}, {}, loaded.derived);
        return loaded;
    }();
    return jump;
}

ClosedRange wholeJump() {
    return fullTimeRange(loadedJump().tracks);
}

// One repaint of the elevation row, 1200 points wide, in the software renderer: every line thinned to the
// pixel grid and stroked, the axis and the rules.
void repaintSeriesRow(benchmark::State &state) {
    const LoadedJump &jump = loadedJump();
    const ClosedRange window = wholeJump();
    const ChartMarkers markers = chartMarkers(visibleTracks(jump.tracks, {}), primary);
    const StaticSeriesChart chart{
        DataSeries::elevation,
        seriesTrackData(jump.visible.visibleChartTracks, DataSeries::elevation, primary), window,
        markers.pitch, markers.saddle};
    const ChartDrawing drawing = chartDrawing(chart);
    QFont font;
    font.setPointSizeF(8);
    const ChartStyle style{QColor(128, 128, 128, 60), QColor(128, 128, 128), font, font};
    QImage image(1200, 120, QImage::Format_ARGB32_Premultiplied);
    const PlotRect plot = chartPlotRect(image.size(), style);
    const ChartAxis axis = chartAxis(valueExtent(drawing), plot.height);
    const PlotMapping mapping{plot, window, axis.domain};
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintChart(painter, drawing, axis, mapping, style);
    }
    state.counters["points"] = static_cast<double>(trackCount * samplesPerTrack);
    std::vector<PlotPoint> thinned;
    double drawn = 0;
    for (const ChartLine &line : drawing.lines) {
        decimateToPixels(line.points.span(), mapping, thinned);
        drawn += static_cast<double>(thinned.size());
    }
    state.counters["drawn"] = drawn;
}
BENCHMARK(repaintSeriesRow)->Unit(benchmark::kMillisecond);

// One pointer move over the default stack of a jump with companions (elevation, vertical speed, the
// horizontal-distance row and the three distance rows): the snap, then every row's read-outs and dots,
// with the row data built anew as the headers do.
void hoverAcrossStack(benchmark::State &state) {
    const LoadedJump &jump = loadedJump();
    const ClosedRange window = wholeJump();
    const double span = window.hi - window.lo;
    double pointer = window.lo;
    for (auto _ : state) {
        pointer += span * 0.0137;
        if (pointer > window.hi) pointer -= span;
        const std::optional<double> hovered = snappedHoverTime(pointer, jump.tracks);
        for (DataSeries series : {DataSeries::elevation, DataSeries::verticalSpeed}) {
            const auto rows = seriesTrackData(jump.visible.visibleChartTracks, series, primary);
            benchmark::DoNotOptimize(seriesHoverReadouts(rows, series, hovered, true, true));
            benchmark::DoNotOptimize(seriesHoverPoints(rows, hovered, window));
        }
        const auto horizontal =
            horizontalDistanceTrackData(jump.visible.visibleHorizontalDistanceTracks, primary);
        benchmark::DoNotOptimize(horizontalDistanceHoverReadouts(horizontal, hovered, true));
        benchmark::DoNotOptimize(horizontalDistanceHoverPoints(horizontal, hovered, window));
        for (DistanceSeries series : allDistanceSeries) {
            const auto companions = distanceCompanionData(jump.visible.visibleDistanceDataCache, series);
            benchmark::DoNotOptimize(distanceHoverReadouts(companions, hovered, true));
            benchmark::DoNotOptimize(distanceHoverPoints(companions, hovered, window));
        }
    }
}
BENCHMARK(hoverAcrossStack)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace korvanta

// Fonts need a GUI application; the benchmark draws offscreen.
int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
