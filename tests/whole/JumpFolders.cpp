#include "JumpFolders.h"

#include "datagen/SyntheticJump.h"
#include "model/SmallTrackFiles.h"

#include <cstdint>

namespace korvanta::testing {
namespace {

// A whole jump (climb, freefall, opening, canopy, landing) of ten minutes at 5 Hz, its first freefall row at
// `freefallFraction` of it, moved by `shift` microseconds.
std::string jumpText(double freefallFraction, std::uint32_t seed, std::int64_t shift = 0) {
    datagen::SyntheticJump jump = datagen::makeSyntheticJump(3000, freefallFraction, seed);
    for (FlySightDataPoint &sample : jump.samples) sample.time.microseconds += shift;
    return datagen::plainLayoutText(jump.samples);
}

constexpr std::int64_t oneDay = 24LL * 3600 * 1'000'000;

} // namespace

JumpFolders::JumpFolders() {
    writeFile(QDir(me()).filePath(twoJumperJump), jumpText(0.4, 1));
    writeFile(QDir(me()).filePath(soloJump), jumpText(0.4, 3, -oneDay));
    // 3000 samples of 0.2 s: 0.4 and 0.4066 of them lie 20 samples, four seconds, apart.
    writeFile(QDir(buddy()).filePath(QStringLiteral("buddy.csv")), jumpText(0.4066, 2));
    writeFile(QDir(third()).filePath(QStringLiteral("third.csv")), jumpText(0.4033, 7));
    writeFile(QDir(soloCompanion()).filePath(QStringLiteral("solo-companion.csv")),
              jumpText(0.4066, 5, -oneDay));
}

} // namespace korvanta::testing
