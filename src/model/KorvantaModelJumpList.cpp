#include "model/Executor.h"
#include "model/JumpListBuild.h"
#include "model/KorvantaModel.h"

#include <QPointer>

namespace korvanta {

void KorvantaModel::reloadJumpGroups() {
    setIsLoading(true);
    std::vector<Jumper> jumpers = jumpers_;
    const std::int64_t revision = incrementJumpGroupsRevision();

    // The task works on its copy and never touches the model; its result comes back only if the model still
    // exists, and is applied only while no newer request was made.
    executor_.runInBackground([model = QPointer<KorvantaModel>(this), executor = &executor_,
                               jumpers = std::move(jumpers), revision] {
        if (jumpers.empty()) {
            executor->postToMain([model, revision] {
                if (model) model->finishEmptyScan(revision);
            });
            return;
        }
        std::vector<JumpGroup> groups = buildJumpGroups(jumpers, *executor);
        executor->postToMain([model, revision, groups = std::move(groups)]() mutable {
            if (model) model->applyScannedGroups(revision, std::move(groups));
        });
    });
}

// Compares the revision like a full result: an empty list that arrives late must not clear a newer one.
void KorvantaModel::finishEmptyScan(std::int64_t revision) {
    if (revision != jumpGroupsRevision_) return;
    setJumpGroups({});
    setIsLoading(false);
}

void KorvantaModel::applyScannedGroups(std::int64_t revision, std::vector<JumpGroup> groups) {
    if (revision != jumpGroupsRevision_) return;
    setJumpGroups(std::move(groups));
    setIsLoading(false);

    if (!sidebarSelection_) {
        setSidebarSelection(SidebarSelection::overview());
        return;
    }
    if (!selectedGroup_) return;
    // Groups get new ids on every rebuild: the selected jump is found again by its user's file.
    const std::string &selectedFile = selectedGroup_->primaryEntry.id();
    const auto found = std::ranges::find_if(
        jumpGroups_, [&](const JumpGroup &group) { return group.primaryEntry.id() == selectedFile; });
    if (found == jumpGroups_.end()) return;

    const JumpGroup group = *found;
    setSelectedGroup(group);
    if (sidebarSelection_->isOverview()) return;
    // Reloaded so that companions matched or dropped by the rebuild appear or vanish.
    setSidebarSelection(SidebarSelection::jumpGroup(group));
    loadGroup(group);
}

} // namespace korvanta
