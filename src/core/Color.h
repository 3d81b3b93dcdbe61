#pragma once

#include <cstdint>

namespace korvanta {

// A display colour, 8 bits per channel. The core links no Qt; the model turns it into a QColor.
struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    friend constexpr bool operator==(const Color &, const Color &) = default;
};

} // namespace korvanta
