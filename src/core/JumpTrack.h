#pragma once

#include "core/Color.h"
#include "core/HaversineDistance.h"
#include "track/FlySightRecords.h"
#include "track/JumpStatistics.h"
#include "track/PhaseDetection.h"
#include "track/Uuid.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvanta {

// One jumper's analysed track of the loaded jump. Its fields are fixed at construction; it is identified by
// `id` (new on every load) and has no equality.
class JumpTrack {
public:
    // `elapsed` holds one value per sample (std::invalid_argument otherwise): each sample's seconds on the
    // jump's common time axis.
    JumpTrack(Uuid id, std::string jumperName, Color jumperColor, FlySightFile file,
              std::vector<JumpPhaseRange> phases, std::optional<JumpStatistics> statistics,
              std::vector<double> elapsed);

    const Uuid &id() const { return id_; }
    const std::string &jumperName() const { return jumperName_; }
    const Color &jumperColor() const { return jumperColor_; }
    const FlySightFile &file() const { return file_; }
    std::span<const FlySightDataPoint> samples() const { return file_.dataPoints; }
    const std::vector<JumpPhaseRange> &phases() const { return phases_; }
    const std::optional<JumpStatistics> &statistics() const { return statistics_; }
    std::span<const double> elapsed() const { return elapsed_; }

    // Whether no elapsed value lies below the one before (two samples may share a time). A track's clock may
    // jump back, so searches may halve the list only when this holds.
    bool isElapsedAscending() const { return isElapsedAscending_; }

    // Each sample's position prepared for distance measurements, once per track: the distance series of a
    // jump measure every sample several times, and again whenever the unit system changes.
    std::span<const PreparedCoordinate> preparedPositions() const { return preparedPositions_; }

private:
    Uuid id_;
    std::string jumperName_;
    Color jumperColor_;
    FlySightFile file_;
    std::vector<JumpPhaseRange> phases_;
    std::optional<JumpStatistics> statistics_;
    std::vector<double> elapsed_;
    bool isElapsedAscending_ = true;
    std::vector<PreparedCoordinate> preparedPositions_;
};

} // namespace korvanta
