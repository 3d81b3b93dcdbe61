// Painting the heatmap of the "All" range for 5,000 jumps over ten years with software QPainter into an
// image: the part on screen as the page paints it, and, for comparison, every one of the ~520 columns.
#include "overview/HeatmapGrid.h"
#include "overview/HeatmapPainter.h"
#include "overview/TrendBars.h"

#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QTimeZone>
#include <benchmark/benchmark.h>
#include <random>

namespace korvanta {
namespace {

constexpr int jumpCount = 5'000;
constexpr int yearCount = 10;
constexpr double viewportWidth = 900;

JumpsPerDay tenYearsOfJumps(QDate lastDay) {
    std::mt19937 random(8);
    std::uniform_int_distribution<qint64> dayOffset(0, qint64{365} * yearCount);
    std::uniform_int_distribution<int> jumpsOnDay(1, 8);
    JumpsPerDay days;
    for (int jumps = 0; jumps < jumpCount;) {
        const int count = jumpsOnDay(random);
        days[lastDay.addDays(-dayOffset(random))] += count;
        jumps += count;
    }
    return days;
}

struct HeatmapFixture {
    HeatmapFixture() {
        const QLocale locale(QStringLiteral("en_US"));
        scene.grid = heatmapGrid(tenYearsOfJumps(QDate(2026, 12, 18)),
                                 OverviewCalendar(QTimeZone::utc(), Qt::Monday), locale);
        scene.trendBarHeights = trendBarHeights(scene.grid.weeklyCounts);
        scene.selectedCell = HeatmapCell{10, 3};
        style.green = QColor(0x30, 0xD1, 0x58);
        style.labelColor = style.trendTitleColor = QColor(255, 255, 255, 140);
        style.labelFont.setPointSizeF(9);
        style.labelFont.setWeight(QFont::DemiBold);
        style.trendFont.setPointSizeF(8);
        layout = heatmapLayout(scene, style);
    }

    HeatmapScene scene;
    HeatmapStyle style;
    HeatmapLayout layout;
};

void paintInto(benchmark::State &state, double width) {
    const HeatmapFixture fixture;
    QImage image(static_cast<int>(width), static_cast<int>(fixture.layout.height),
                 QImage::Format_ARGB32_Premultiplied);
    const double left = std::max(0.0, fixture.layout.width - width); // the newest columns
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(-left, 0);
        paintHeatmap(painter, fixture.scene, fixture.layout, fixture.style, left, width);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(std::to_string(fixture.scene.grid.weeks.size()) + " weeks");
}

void BM_HeatmapPaintViewport(benchmark::State &state) {
    paintInto(state, viewportWidth);
}
BENCHMARK(BM_HeatmapPaintViewport)->Unit(benchmark::kMillisecond);

void BM_HeatmapPaintWholeSpan(benchmark::State &state) {
    paintInto(state, HeatmapFixture().layout.width);
}
BENCHMARK(BM_HeatmapPaintWholeSpan)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvanta

// Fonts need a GUI application; the benchmark paints offscreen.
int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
