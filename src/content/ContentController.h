#pragma once

#include "content/CommandBus.h"
#include "content/DetailPage.h"
#include "content/FolderPicker.h"
#include "model/KorvantaModel.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QVariantList>
#include <QtQml/qqml.h>

namespace korvanta {

// The model as QML knows it; the application makes the one instance.
struct KorvantaModelForeign {
    Q_GADGET
    QML_FOREIGN(korvanta::KorvantaModel)
    QML_NAMED_ELEMENT(KorvantaModel)
    QML_UNCREATABLE("The application makes the one model.")
};

// The window content's part that is not drawing: which page the detail column shows and the window's
// title, the answers to the menu bar's commands, the folder panels, the "Folders" menu and the load-error
// alert. QML sets the model, the command bus, the folder picker and the window once.
class ContentController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(korvanta::KorvantaModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(korvanta::CommandBus *commandBus READ commandBus WRITE setCommandBus NOTIFY commandBusChanged)
    Q_PROPERTY(
        QObject *folderPicker READ folderPickerObject WRITE setFolderPickerObject NOTIFY folderPickerChanged)

    // The content comes on screen with the window's first frame: then the saved folders are restored.
    Q_PROPERTY(QObject *window READ window WRITE setWindow NOTIFY windowChanged)

    Q_PROPERTY(korvanta::DetailPage detailPage READ detailPage NOTIFY pageChanged)
    Q_PROPERTY(QString pageTitle READ pageTitle NOTIFY pageChanged)
    Q_PROPERTY(QString windowTitle READ windowTitle NOTIFY pageChanged)
    // A folder panel is on screen; no second one opens meanwhile.
    Q_PROPERTY(bool isPanelOpen READ isPanelOpen NOTIFY isPanelOpenChanged)

    // The "Folders" menu: whether "Refresh" is enabled, and its remove items ({text, jumperID}).
    Q_PROPERTY(bool isRefreshEnabled READ isRefreshEnabled NOTIFY foldersMenuChanged)
    Q_PROPERTY(QVariantList removeItems READ removeItems NOTIFY foldersMenuChanged)

    // "Unable to Load Jump Data", shown exactly while the model holds an error message.
    Q_PROPERTY(bool isAlertShown READ isAlertShown NOTIFY alertChanged)
    Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY alertChanged)

public:
    explicit ContentController(QObject *parent = nullptr);

    KorvantaModel *model() const { return model_; }
    void setModel(KorvantaModel *model);
    CommandBus *commandBus() const { return commandBus_; }
    void setCommandBus(CommandBus *bus);
    // The picker is a QObject as well as a FolderPicker, so that QML can hand it over.
    QObject *folderPickerObject() const { return folderPickerObject_; }
    void setFolderPickerObject(QObject *picker);
    QObject *window() const { return window_; }
    void setWindow(QObject *window);

    DetailPage detailPage() const;
    QString pageTitle() const;
    QString windowTitle() const;
    bool isPanelOpen() const { return isPanelOpen_; }
    bool isRefreshEnabled() const;
    QVariantList removeItems() const;
    bool isAlertShown() const;
    QString alertMessage() const;

    Q_INVOKABLE void showOpenFolderPanel();
    Q_INVOKABLE void showAddCompanionPanel();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void removeCompanion(const QString &jumperID);
    Q_INVOKABLE void dismissAlert();

signals:
    void modelChanged();
    void commandBusChanged();
    void folderPickerChanged();
    void windowChanged();
    void pageChanged();
    void isPanelOpenChanged();
    void foldersMenuChanged();
    void alertChanged();

private:
    // Restores the saved folders; does nothing once a folder is loaded.
    void appear();
    void perform(CommandBus::Command command);
    void showPanel(FolderPanel panel);

    QPointer<KorvantaModel> model_;
    QPointer<CommandBus> commandBus_;
    QPointer<QObject> folderPickerObject_;
    FolderPicker *folderPicker_ = nullptr;
    QPointer<QQuickWindow> window_;
    QMetaObject::Connection firstFrame_;
    bool isPanelOpen_ = false;
};

} // namespace korvanta
