#include "app/MenuCommands.h"

#include "app/MenuBarState.h"
#include "content/SelectSidebarItem.h"

namespace korvanta {

void MenuCommands::setModel(KorvantaModel *model) {
    if (model_ == model) return;
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) {
        connect(model_, &KorvantaModel::jumpersChanged, this, &MenuCommands::stateChanged);
        connect(model_, &KorvantaModel::tracksChanged, this, &MenuCommands::stateChanged);
    }
    emit modelChanged();
    emit stateChanged();
}

MenuBarState MenuCommands::state() const {
    if (!model_) return menuBarState({}, false);
    return menuBarState(model_->jumpers(), !model_->tracks().empty());
}

QVariantList MenuCommands::removeItems() const {
    return removeItemForms(state().removeItems);
}

void MenuCommands::refresh() {
    if (model_) refreshJumpList(*model_);
}

void MenuCommands::closeFolder() {
    if (model_) model_->closeFolder();
}

void MenuCommands::removeCompanion(const QString &jumperID) {
    if (model_) model_->removeCompanion(jumperID);
}

} // namespace korvanta
