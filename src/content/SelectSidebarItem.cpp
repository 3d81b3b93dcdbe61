#include "content/SelectSidebarItem.h"

#include "model/KorvantaModel.h"

namespace korvanta {

void selectSidebarItem(KorvantaModel &model, const std::optional<SidebarSelection> &selection) {
    if (!selection) return;
    if (selection->isOverview()) {
        model.setSidebarSelection(SidebarSelection::overview());
        model.setSelectedGroup(std::nullopt);
        return;
    }
    const JumpGroup group = *selection->group();
    model.setSelectedGroup(group);
    model.setSidebarSelection(SidebarSelection::jumpGroup(group));
    model.loadGroup(group);
}

void refreshJumpList(KorvantaModel &model) {
    if (!model.jumpers().empty()) model.reloadJumpGroups();
}

} // namespace korvanta
