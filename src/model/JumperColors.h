#pragma once

#include "core/Color.h"

#include <array>
#include <cstddef>

namespace korvanta {

// The jumpers' display colours: white, yellow, cyan, pink, mint, indigo.
inline constexpr std::array<Color, 6> jumperColors{
    Color{255, 255, 255}, Color{255, 204, 0}, Color{50, 173, 230},
    Color{255, 45, 85},   Color{0, 199, 190}, Color{88, 86, 214},
};

// The colour of a jumper appended after `jumperCount` others: the user takes white, and the colours of
// later jumpers repeat after six. A colour is never reassigned, so after a removal two jumpers may share one.
constexpr Color jumperColor(std::size_t jumperCount) {
    return jumperColors[jumperCount % jumperColors.size()];
}

} // namespace korvanta
