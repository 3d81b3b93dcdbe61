#include "app/FileDialogFolderPicker.h"

#include "QtPrinters.h"
#include "content/ContentFixture.h"
#include "model/KorvantaModel.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

Jumper jumperIn(const QString &folder) {
    return {Uuid::random(), QDir(folder).dirName().toStdString(), folder.toStdString(), {}};
}

TEST(FileDialogFolderPicker, APanelStartsInTheFolderOpenedLastElseInTheHomeFolder) {
    QTemporaryDir root;
    const QString me = root.filePath("me"), buddy = root.filePath("buddy");
    QDir().mkpath(me);
    QDir().mkpath(buddy);
    EXPECT_EQ(panelStartFolder({}), QDir::homePath());
    EXPECT_EQ(panelStartFolder({jumperIn(me)}), me);
    EXPECT_EQ(panelStartFolder({jumperIn(me), jumperIn(buddy)}), buddy);
    EXPECT_EQ(panelStartFolder({jumperIn(root.filePath("gone"))}), QDir::homePath());
}

// What the panel showed while it was open, before a click on its button `answer` closed it.
struct PanelView {
    QString message;
    QString button;
    QString folder;
    QStringList choosable;
    QStringList notChoosable;
};

PanelView showPanel(FileDialogFolderPicker &picker, FolderPanel panel, std::optional<QString> *chosen,
                    QDialogButtonBox::StandardButton answer) {
    PanelView view;
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
        QWidget *window = QApplication::activeModalWidget();
        if (!window) return;
        auto *chooser = window->findChild<QFileDialog *>();
        for (const QLabel *label : window->findChildren<QLabel *>())
            if (label->parent() == window) view.message = label->text();
        const auto *buttons = chooser->findChild<QDialogButtonBox *>();
        view.button = buttons->button(QDialogButtonBox::Open)->text();
        view.folder = chooser->directory().absolutePath();

        // The detailed list: its root is the folder shown.
        const auto *details = chooser->findChild<QTreeView *>();
        const QAbstractItemModel *listed = details->model();
        const QModelIndex folder = details->rootIndex();
        EXPECT_TRUE(QTest::qWaitFor([&] { return listed->rowCount(folder) == 4; })) << "still reading";
        for (int row = 0; row < listed->rowCount(folder); ++row) {
            const QModelIndex entry = listed->index(row, 0, folder);
            (listed->flags(entry).testFlag(Qt::ItemIsSelectable) ? view.choosable : view.notChoosable)
                << entry.data().toString();
        }
        view.choosable.sort();
        view.notChoosable.sort();
        buttons->button(answer)->click();
        if (window->isVisible()) {
            ADD_FAILURE() << "the panel stayed open";
            static_cast<QDialog *>(window)->reject();
        }
    });
    *chosen = picker.chooseFolder(panel);
    return view;
}

TEST(FileDialogFolderPicker, ThePanelShowsItsMessageAndTheFilesOfTheFolderOpenedLastWhichCannotBeChosen) {
    testing::ContentFixture fixture;
    fixture.openJumps();
    const QString me = fixture.folder("me");
    QDir(me).mkdir("older");
    FileDialogFolderPicker picker(fixture.model());

    std::optional<QString> chosen;
    const PanelView open = showPanel(picker, FolderPanel::openFolder, &chosen, QDialogButtonBox::Open);
    EXPECT_EQ(open.message, "Select a folder containing FlySight CSV files");
    EXPECT_EQ(open.button, "Open");
    EXPECT_EQ(open.folder, me);
    EXPECT_EQ(open.choosable, QStringList{"older"});
    EXPECT_EQ(open.notChoosable, (QStringList{"day1-0900.csv", "day2-1000.csv", "day2-1400.csv"}));
    EXPECT_EQ(chosen, me) << "confirmed with nothing picked: the folder shown";

    const PanelView add = showPanel(picker, FolderPanel::addCompanion, &chosen, QDialogButtonBox::Cancel);
    EXPECT_EQ(add.message, "Select a folder containing a companion jumper's FlySight CSV files");
    EXPECT_EQ(add.button, "Add");
    EXPECT_EQ(chosen, std::nullopt) << "cancelled";
}

} // namespace
} // namespace korvanta
