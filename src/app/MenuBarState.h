#pragma once

#include "content/FoldersMenu.h"
#include "core/Jumper.h"

#include <vector>

namespace korvanta {

// Which of the menu bar's own items are enabled, and the "Companions" menu's remove items (with the
// divider before them only when there are some). "Open Folder..." is always enabled.
struct MenuBarState {
    bool isAddCompanionEnabled = false; // both "Add Companion Folder..." items
    bool isRefreshEnabled = false;
    bool isCloseFolderEnabled = false;
    bool isJumpMenuEnabled = false; // the three zoom items
    std::vector<CompanionRemoveItem> removeItems;

    friend bool operator==(const MenuBarState &, const MenuBarState &) = default;
};

MenuBarState menuBarState(const std::vector<Jumper> &jumpers, bool hasTracks);

} // namespace korvanta
