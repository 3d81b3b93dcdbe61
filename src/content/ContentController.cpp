#include "content/ContentController.h"

#include "content/FoldersMenu.h"
#include "content/SelectSidebarItem.h"
#include "content/WindowTitle.h"
#include "content/ZoomCommand.h"

#include <QScopeGuard>

namespace korvanta {

ContentController::ContentController(QObject *parent)
    : QObject(parent) {}

void ContentController::setModel(KorvantaModel *model) {
    if (model_ == model) return;
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) {
        for (auto changed : {&KorvantaModel::sidebarSelectionChanged, &KorvantaModel::isLoadingChanged,
                             &KorvantaModel::tracksChanged, &KorvantaModel::jumpGroupsChanged})
            connect(model_, changed, this, &ContentController::pageChanged);
        connect(model_, &KorvantaModel::jumpersChanged, this, &ContentController::foldersMenuChanged);
        connect(model_, &KorvantaModel::errorMessageChanged, this, &ContentController::alertChanged);
        // The model recomputes when it takes a changed setting over; the content does once more for every
        // change it sees, whoever made it.
        connect(model_, &KorvantaModel::useMetricChanged, this, [this] { model_->recomputeDerivedData(); });
    }
    emit modelChanged();
    emit pageChanged();
    emit foldersMenuChanged();
    emit alertChanged();
}

void ContentController::setCommandBus(CommandBus *bus) {
    if (commandBus_ == bus) return;
    if (commandBus_) disconnect(commandBus_, nullptr, this, nullptr);
    commandBus_ = bus;
    if (commandBus_) connect(commandBus_, &CommandBus::posted, this, &ContentController::perform);
    emit commandBusChanged();
}

void ContentController::setFolderPickerObject(QObject *picker) {
    if (folderPickerObject_ == picker) return;
    folderPickerObject_ = picker;
    folderPicker_ = dynamic_cast<FolderPicker *>(picker);
    emit folderPickerChanged();
}

// After the first frame, not before it: the scan of a large library must not hold up the window.
void ContentController::setWindow(QObject *window) {
    if (window_ == window) return;
    disconnect(firstFrame_);
    window_ = qobject_cast<QQuickWindow *>(window);
    if (window_) {
        // Queued: the frame is swapped on the render thread, the folders are restored on this one.
        firstFrame_ = connect(
            window_, &QQuickWindow::frameSwapped, this,
            [this] {
                disconnect(firstFrame_);
                appear();
            },
            Qt::QueuedConnection);
    }
    emit windowChanged();
}

DetailPage ContentController::detailPage() const {
    if (!model_) return DetailPage::Welcome;
    return korvanta::detailPage(model_->sidebarSelection(), model_->isLoading(), !model_->tracks().empty());
}

QString ContentController::pageTitle() const {
    if (!model_) return {};
    return korvanta::pageTitle(detailPage(), model_->jumpGroups(), model_->tracks());
}

QString ContentController::windowTitle() const {
    if (!model_) return korvanta::windowTitle(DetailPage::Welcome, {}, {});
    return korvanta::windowTitle(detailPage(), model_->jumpGroups(), model_->tracks());
}

bool ContentController::isRefreshEnabled() const {
    return model_ && foldersMenu(model_->jumpers()).isRefreshEnabled;
}

QVariantList ContentController::removeItems() const {
    if (!model_) return {};
    return removeItemForms(foldersMenu(model_->jumpers()).removeItems);
}

bool ContentController::isAlertShown() const {
    return model_ && model_->errorMessage().has_value();
}

QString ContentController::alertMessage() const {
    if (!isAlertShown()) return QStringLiteral("Unknown error");
    return QString::fromStdString(*model_->errorMessage());
}

void ContentController::appear() {
    if (model_) model_->restoreSavedFolders();
}

void ContentController::showOpenFolderPanel() {
    showPanel(FolderPanel::openFolder);
}

void ContentController::showAddCompanionPanel() {
    showPanel(FolderPanel::addCompanion);
}

void ContentController::refresh() {
    if (model_) refreshJumpList(*model_);
}

void ContentController::removeCompanion(const QString &jumperID) {
    if (model_) model_->removeCompanion(jumperID);
}

void ContentController::dismissAlert() {
    if (model_) model_->setErrorMessage(std::nullopt);
}

void ContentController::perform(CommandBus::Command command) {
    if (!model_) return;
    switch (command) {
    case CommandBus::Command::OpenFolder:
        showOpenFolderPanel();
        break;
    case CommandBus::Command::AddCompanionFolder:
        showAddCompanionPanel();
        break;
    case CommandBus::Command::ZoomToFreefall:
        applyZoom(*model_, ZoomMode::freefall);
        break;
    case CommandBus::Command::ZoomToCanopy:
        applyZoom(*model_, ZoomMode::canopy);
        break;
    case CommandBus::Command::ZoomToAll:
        applyZoom(*model_, std::nullopt);
        break;
    }
}

// The panel runs modally inside this call; a request that arrives meanwhile (a shortcut, a posted
// command) is dropped rather than stacking a second panel.
void ContentController::showPanel(FolderPanel panel) {
    if (!model_ || !folderPicker_ || isPanelOpen_) return;
    isPanelOpen_ = true;
    emit isPanelOpenChanged();
    const auto closed = qScopeGuard([this] {
        isPanelOpen_ = false;
        emit isPanelOpenChanged();
    });
    const std::optional<QString> folder = folderPicker_->chooseFolder(panel);
    if (!folder || !model_) return;
    if (panel == FolderPanel::openFolder)
        model_->openFolder(*folder);
    else
        model_->addCompanionFolder(*folder);
}

} // namespace korvanta
