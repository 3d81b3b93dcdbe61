#include "app/FileDialogFolderPicker.h"

#include <QFileDialog>

namespace korvanta {

std::optional<QString> FileDialogFolderPicker::chooseFolder(FolderPanel panel) {
    const FolderPanelTexts texts = folderPanelTexts(panel);
    QFileDialog dialog;
    dialog.setWindowTitle(texts.message);
    dialog.setLabelText(QFileDialog::Accept, texts.button);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (parentWindow_) {
        dialog.winId(); // makes the dialog's window, which then can stand in front of the main window
        dialog.windowHandle()->setTransientParent(parentWindow_);
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.front();
}

} // namespace korvanta
