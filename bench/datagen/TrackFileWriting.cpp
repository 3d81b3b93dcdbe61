#include "datagen/TrackFileWriting.h"

#include "datagen/SyntheticJump.h"

#include <fstream>
#include <system_error>
#include <vector>

namespace korvanta::datagen {

void writePlainTrackFile(const std::filesystem::path &path, std::span<const FlySightDataPoint> samples,
                         std::int64_t offsetMicroseconds) {
    std::vector<FlySightDataPoint> moved(samples.begin(), samples.end());
    for (FlySightDataPoint &sample : moved) sample.time.microseconds += offsetMicroseconds;
    std::ofstream file(path, std::ios::binary);
    file << plainLayoutText(moved);
    if (!file.flush())
        throw std::filesystem::filesystem_error("cannot write the track file", path,
                                                std::make_error_code(std::errc::io_error));
}

} // namespace korvanta::datagen
