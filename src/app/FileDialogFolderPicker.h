#pragma once

#include "content/FolderPicker.h"

#include <QObject>
#include <QPointer>
#include <QWindow>

namespace korvanta {

// The folder panels as Qt's file dialog, in the mode that lists and picks folders only.
class FileDialogFolderPicker : public QObject, public FolderPicker {
    Q_OBJECT
public:
    using QObject::QObject;

    // The window the panel stands in front of.
    void setParentWindow(QWindow *window) { parentWindow_ = window; }

    std::optional<QString> chooseFolder(FolderPanel panel) override;

private:
    QPointer<QWindow> parentWindow_;
};

} // namespace korvanta
