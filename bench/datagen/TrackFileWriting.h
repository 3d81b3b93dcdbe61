#pragma once

#include "track/FlySightRecords.h"

#include <cstdint>
#include <filesystem>
#include <span>

namespace korvanta::datagen {

// Writes the samples, each `offsetMicroseconds` later, as a track file of the plain layout; replaces a file
// already there. Throws std::filesystem::filesystem_error when the file cannot be written.
void writePlainTrackFile(const std::filesystem::path &path, std::span<const FlySightDataPoint> samples,
                         std::int64_t offsetMicroseconds);

} // namespace korvanta::datagen
