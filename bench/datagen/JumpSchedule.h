#pragma once

#include "track/Instant.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace korvanta::datagen {

// When a skydiver's jumps happen over `years` years up to `lastDay` (UTC): mostly on weekends and in the
// summer season, few in winter; one to six jumps on a jump day, the first between 08:00 and 10:00, each
// next one 60 to 100 minutes later. Oldest first; `jumpCount` instants, or as many as the span's days
// hold. The same arguments give the same schedule.
std::vector<Instant> jumpSchedule(int jumpCount, int years, std::chrono::sys_days lastDay,
                                  std::uint32_t seed);

} // namespace korvanta::datagen
