#pragma once

#include "track/FlySightRecords.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace korvanta::datagen {

// Where the generated flight changes, as sample indexes.
struct JumpBoundaries {
    std::ptrdiff_t firstAccurateFix; // the first sample whose vertical accuracy is below 10 m
    std::ptrdiff_t exit;             // the last sample in the aircraft: the fall starts from here
    std::ptrdiff_t firstFreefallRow; // the first sample falling faster than 20 m/s
    std::ptrdiff_t pitch;            // the parachute starts to slow the fall
    std::ptrdiff_t canopy;           // the opening ends: the slowest descent before steady flight
    std::ptrdiff_t landing;          // the first sample standing on the ground
};

struct SyntheticJump {
    std::vector<FlySightDataPoint> samples;
    JumpBoundaries boundaries;
};

// A belly jump at 5 Hz: ground, climb and jump run, exit near 4000 m, freefall at about 53 m/s for 50 s,
// a 3 s opening, 4 minutes under canopy, flare, landing, ground. `sampleCount` samples with the first
// freefall row at `freefallFraction` of them (the time before exit stretches to fit). The same seed gives
// the same samples (apart from their ids). Throws std::invalid_argument when the jump does not fit.
SyntheticJump makeSyntheticJump(std::size_t sampleCount, double freefallFraction, std::uint32_t seed = 1);

// The samples as the text of a track file of the plain layout: header, units row, one row per sample.
std::string plainLayoutText(std::span<const FlySightDataPoint> samples);

// The samples as the text of a FlySight 2 track file: "$FLYS", "$VAR", "$COL" and "$UNIT" lines, "$DATA",
// then one "$GNSS" row per sample, with an "$IMU" and a "$BARO" row after every fifth.
std::string taggedLayoutText(std::span<const FlySightDataPoint> samples);

} // namespace korvanta::datagen
