#include "detail/DataSeriesMenu.h"

namespace korvanta {

std::vector<MenuSection> dataSeriesMenuSections(const std::set<DataSeries> &enabledSeries, bool useAGL,
                                                const std::set<DistanceSeries> &enabledDistanceSeries,
                                                std::size_t trackCount) {
    MenuSection series{"Data Series", {}};
    for (DataSeries each : allDataSeries)
        series.toggles.push_back({std::string(rawText(each)), enabledSeries.contains(each)});
    std::vector<MenuSection> sections{std::move(series), MenuSection{"Display", {{"Altitude AGL", useAGL}}}};
    if (trackCount >= 2) {
        MenuSection distance{"Distance", {}};
        for (DistanceSeries each : allDistanceSeries)
            distance.toggles.push_back({std::string(rawText(each)), enabledDistanceSeries.contains(each)});
        sections.push_back(std::move(distance));
    }
    return sections;
}

} // namespace korvanta
