#pragma once

#include "core/Color.h"

namespace korvanta {

// The primary jumper's chart colour: white on a dark window, the light appearance's tertiary label colour
// (black at 26 % opacity, a faint grey) on a light one. Resolved anew for the appearance it is drawn in.
constexpr Color adaptiveWhiteColor(bool isDarkAppearance) {
    return isDarkAppearance ? Color{255, 255, 255, 255} : Color{0, 0, 0, 66};
}

} // namespace korvanta
