#pragma once

#include "content/FolderPicker.h"
#include "core/Jumper.h"

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <vector>

namespace korvanta {

class KorvantaModel;

// Where a folder panel opens: in the folder opened last (the last of the jumpers'), while it is still a
// folder, else in the home folder.
QString panelStartFolder(const std::vector<Jumper> &jumpers);

// The folder panels as Qt's own file dialog: it lists the files beside the folders, so that the user sees
// the track files of the folder before choosing it (they cannot be chosen), with the panel's message
// above it.
class FileDialogFolderPicker : public QObject, public FolderPicker {
    Q_OBJECT
public:
    explicit FileDialogFolderPicker(const KorvantaModel &model, QObject *parent = nullptr)
        : QObject(parent)
        , model_(model) {}

    // The window the panel stands in front of.
    void setParentWindow(QWindow *window) { parentWindow_ = window; }

    std::optional<QString> chooseFolder(FolderPanel panel) override;

private:
    const KorvantaModel &model_;
    QPointer<QWindow> parentWindow_;
};

} // namespace korvanta
