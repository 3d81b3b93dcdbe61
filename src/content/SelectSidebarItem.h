#pragma once

#include "core/SidebarSelection.h"

#include <optional>

namespace korvanta {

class KorvantaModel;

// What choosing an entry of the sidebar does. A jump: it becomes the selected group, then the selection,
// then it loads, also when it was selected already. The overview: it becomes the selection, then the
// selected group is cleared; the loaded tracks stay. Nothing chosen: the model keeps its selection.
void selectSidebarItem(KorvantaModel &model, const std::optional<SidebarSelection> &selection);

// "Refresh": rebuilds the jump list while a folder is loaded.
void refreshJumpList(KorvantaModel &model);

} // namespace korvanta
