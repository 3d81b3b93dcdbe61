#pragma once

#include "core/Color.h"
#include "core/JumpTrack.h"
#include "track/FlySightRecords.h"
#include "track/JumpStatistics.h"
#include "track/PhaseDetection.h"

#include <optional>
#include <string>
#include <vector>

namespace korvanta {

// One loaded and analysed track file before the jump's common time axis is applied.
struct RawTrack {
    std::string jumperName;
    Color jumperColor;
    FlySightFile file;
    std::vector<JumpPhaseRange> phases;
    std::optional<JumpStatistics> stats;
    std::vector<double> rawElapsed; // seconds since the file's own first sample
};

// Detects the file's phases, computes its statistics and its own elapsed times.
RawTrack analyseTrackFile(std::string jumperName, Color jumperColor, FlySightFile file);

// The tracks of the jump, each with a new id, on one time axis: the first track (the primary) keeps its own
// elapsed times, starting at 0; every other is timed from the primary's first sample, so samples recorded
// before it are negative. Empty when there is no track or the first has no samples: the load has failed.
std::vector<JumpTrack> buildJumpTracks(std::vector<RawTrack> rawTracks);

} // namespace korvanta
