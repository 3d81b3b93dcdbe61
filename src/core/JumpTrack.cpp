#include "core/JumpTrack.h"

#include <algorithm>
#include <stdexcept>

namespace korvanta {

JumpTrack::JumpTrack(Uuid id, std::string jumperName, Color jumperColor, FlySightFile file,
                     std::vector<JumpPhaseRange> phases, std::optional<JumpStatistics> statistics,
                     std::vector<double> elapsed)
    : id_(id)
    , jumperName_(std::move(jumperName))
    , jumperColor_(jumperColor)
    , file_(std::move(file))
    , phases_(std::move(phases))
    , statistics_(std::move(statistics))
    , elapsed_(std::move(elapsed)) {
    if (elapsed_.size() != file_.dataPoints.size()) {
        throw std::invalid_argument("JumpTrack needs one elapsed value per sample");
    }
    isElapsedAscending_ = std::ranges::is_sorted(elapsed_);
    preparedPositions_.reserve(file_.dataPoints.size());
    for (const FlySightDataPoint &sample : file_.dataPoints) {
        preparedPositions_.push_back(prepareCoordinate(sample.coordinate));
    }
}

} // namespace korvanta
