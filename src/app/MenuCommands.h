#pragma once

#include "app/MenuBarState.h"
#include "model/KorvantaModel.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvanta {

// The menu bar's view of the model: the items' enabled states and the commands that change the model
// directly ("Refresh", "Close Current Folder", the remove items). The commands that need the window go
// through the command bus instead.
class MenuCommands : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(korvanta::KorvantaModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(bool isAddCompanionEnabled READ isAddCompanionEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool isRefreshEnabled READ isRefreshEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool isCloseFolderEnabled READ isCloseFolderEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool isJumpMenuEnabled READ isJumpMenuEnabled NOTIFY stateChanged)
    // {text, jumperID} per companion.
    Q_PROPERTY(QVariantList removeItems READ removeItems NOTIFY stateChanged)

public:
    using QObject::QObject;

    KorvantaModel *model() const { return model_; }
    void setModel(KorvantaModel *model);

    bool isAddCompanionEnabled() const { return state().isAddCompanionEnabled; }
    bool isRefreshEnabled() const { return state().isRefreshEnabled; }
    bool isCloseFolderEnabled() const { return state().isCloseFolderEnabled; }
    bool isJumpMenuEnabled() const { return state().isJumpMenuEnabled; }
    QVariantList removeItems() const;

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void closeFolder();
    Q_INVOKABLE void removeCompanion(const QString &jumperID);

signals:
    void modelChanged();
    void stateChanged();

private:
    MenuBarState state() const;

    QPointer<KorvantaModel> model_;
};

} // namespace korvanta
