#include "app/MenuBarState.h"

namespace korvanta {

MenuBarState menuBarState(const std::vector<Jumper> &jumpers, bool hasTracks) {
    const bool hasFolder = !jumpers.empty();
    return {hasFolder, hasFolder, hasFolder, hasTracks, companionRemoveItems(jumpers)};
}

} // namespace korvanta
