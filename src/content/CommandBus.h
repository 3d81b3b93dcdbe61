#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace korvanta {

// How the menu bar reaches the window content: the commands that need the window (a folder panel, a zoom
// of the jump page) are posted here, and the content is their only listener. A command posted while no
// content listens is lost.
class CommandBus : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    // Capitalised so that QML can name them.
    enum class Command { OpenFolder, AddCompanionFolder, ZoomToFreefall, ZoomToCanopy, ZoomToAll };
    Q_ENUM(Command)

    using QObject::QObject;

    Q_INVOKABLE void post(korvanta::CommandBus::Command command) { emit posted(command); }

signals:
    void posted(korvanta::CommandBus::Command command);
};

} // namespace korvanta
