#include "app/FileDialogFolderPicker.h"

#include "model/KorvantaModel.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QTreeView>
#include <QVBoxLayout>

namespace korvanta {

QString panelStartFolder(const std::vector<Jumper> &jumpers) {
    if (jumpers.empty()) return QDir::homePath();
    const QString last = QString::fromStdString(jumpers.back().directoryURL);
    return QFileInfo(last).isDir() ? last : QDir::homePath();
}

namespace {

// The folder's entries as the dialog lists them, its files greyed out: only folders can be chosen.
class FilesShownNotChosen : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    Qt::ItemFlags flags(const QModelIndex &index) const override {
        const Qt::ItemFlags flags = QIdentityProxyModel::flags(index);
        const auto *entries = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (entries && !entries->isDir(mapToSource(index)))
            return flags & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        return flags;
    }
};

// The detailed list gives the names the room they need; Qt's fixed column widths cut size and date short.
void fitColumns(QFileDialog &chooser) {
    for (QTreeView *details : chooser.findChildren<QTreeView *>()) {
        details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        details->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

// Qt's own dialog rather than the desktop's: only it shows the files of a folder while it chooses folders.
QFileDialog *makeFolderChooser(const QString &startFolder, const QString &button, QWidget *panel) {
    auto *chooser = new QFileDialog(panel);
    chooser->setWindowFlags(Qt::Widget);
    chooser->setOption(QFileDialog::DontUseNativeDialog);
    chooser->setFileMode(QFileDialog::Directory);
    chooser->setDirectory(startFolder);
    chooser->setLabelText(QFileDialog::Accept, button);
    chooser->setProxyModel(new FilesShownNotChosen(chooser));
    fitColumns(*chooser);
    return chooser;
}

QLabel *makeMessage(const QString &text, QWidget *panel) {
    auto *message = new QLabel(text, panel);
    message->setWordWrap(true);
    QFont font = message->font();
    font.setBold(true);
    message->setFont(font);
    return message;
}

} // namespace

std::optional<QString> FileDialogFolderPicker::chooseFolder(FolderPanel panel) {
    const FolderPanelTexts texts = folderPanelTexts(panel);
    QDialog window;
    window.setWindowTitle(QApplication::applicationDisplayName());
    window.setWindowModality(Qt::ApplicationModal);
    window.resize(760, 500);

    QFileDialog *chooser = makeFolderChooser(panelStartFolder(model_.jumpers()), texts.button, &window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(makeMessage(texts.message, &window));
    layout->addWidget(chooser);
    QObject::connect(chooser, &QDialog::finished, &window, &QDialog::done);

    if (parentWindow_) {
        window.winId(); // makes the panel's window, which then can stand in front of the main window
        window.windowHandle()->setTransientParent(parentWindow_);
    }
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = chooser->selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.front();
}

} // namespace korvanta
