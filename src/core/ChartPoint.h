#pragma once

#include <cstdint>

namespace korvanta {

// One plotted value. `id` is the sample's index in its track (for a separation, the primary track's sample),
// unique within one list only.
struct ChartPoint {
    std::int64_t id = 0;
    double seconds = 0; // on the jump's common time axis
    double value = 0;   // in display units

    friend constexpr bool operator==(const ChartPoint &, const ChartPoint &) = default;
};

} // namespace korvanta
