#pragma once

#include "track/Instant.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace korvanta::datagen {

// When a skydiver's jumps happen over `years` years up to `lastDay` (UTC): mostly on weekends and in the
// summer season, few in winter, one to six jumps on a jump day between 08:00 and 18:00, an hour or more
// apart. Oldest first; exactly `jumpCount` instants when the span has room for them. The same arguments
// give the same schedule.
std::vector<Instant> jumpSchedule(int jumpCount, int years, std::chrono::sys_days lastDay,
                                  std::uint32_t seed);

} // namespace korvanta::datagen
