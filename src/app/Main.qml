import QtQuick
import QtQuick.Controls
import Korvanta
import Korvanta.Content

// The main window: the menu bar, the content and the application's dialogs. Closing it ends the app,
// the settings window with it.
ApplicationWindow {
    id: window

    required property KorvantaModel korvantaModel
    required property UpdateChecker updateChecker
    required property UnitsSetting unitsSetting
    required property QtObject folderPicker

    readonly property alias content: content

    width: 1200
    height: 700
    minimumWidth: 760
    minimumHeight: 460
    title: content.windowTitle

    onClosing: Qt.quit()

    CommandBus {
        id: commandBus
    }
    MenuCommands {
        id: menuCommands
        model: window.korvantaModel
    }

    // One shortcut per key combination; the menu items only show them.
    Shortcut {
        id: openFolderKey
        sequence: "Ctrl+O"
        onActivated: commandBus.post(CommandBus.OpenFolder)
    }
    Shortcut {
        id: addCompanionKey
        sequence: "Ctrl+Shift+A"
        enabled: menuCommands.isAddCompanionEnabled
        onActivated: commandBus.post(CommandBus.AddCompanionFolder)
    }
    Shortcut {
        id: refreshKey
        sequence: "Ctrl+R"
        enabled: menuCommands.isRefreshEnabled
        onActivated: menuCommands.refresh()
    }
    Shortcut {
        id: closeFolderKey
        sequence: "Ctrl+Shift+W"
        enabled: menuCommands.isCloseFolderEnabled
        onActivated: menuCommands.closeFolder()
    }
    Shortcut {
        id: settingsKey
        sequence: "Ctrl+,"
        onActivated: settingsWindow.present()
    }
    Shortcut {
        id: quitKey
        sequence: "Ctrl+Q"
        onActivated: Qt.quit()
    }
    Shortcut {
        id: freefallKey
        sequence: "Ctrl+1"
        enabled: menuCommands.isJumpMenuEnabled
        onActivated: commandBus.post(CommandBus.ZoomToFreefall)
    }
    Shortcut {
        id: canopyKey
        sequence: "Ctrl+2"
        enabled: menuCommands.isJumpMenuEnabled
        onActivated: commandBus.post(CommandBus.ZoomToCanopy)
    }
    Shortcut {
        id: showAllKey
        sequence: "Ctrl+3"
        enabled: menuCommands.isJumpMenuEnabled
        onActivated: commandBus.post(CommandBus.ZoomToAll)
    }

    menuBar: MenuBar {
        // A menu closed from its title hands the keyboard focus to the bar, whose arrow keys would open
        // menus; the window's keys belong to the content.
        onActiveFocusChanged: if (activeFocus) content.forceActiveFocus()

        FittedMenu {
            title: "File"
            onClosed: content.forceActiveFocus()

            CommandMenuItem {
                text: "Open Folder..."
                shortcutText: openFolderKey.nativeText
                onTriggered: commandBus.post(CommandBus.OpenFolder)
            }
            CommandMenuItem {
                text: "Add Companion Folder..."
                shortcutText: addCompanionKey.nativeText
                enabled: menuCommands.isAddCompanionEnabled
                onTriggered: commandBus.post(CommandBus.AddCompanionFolder)
            }
            MenuSeparator {}
            CommandMenuItem {
                text: "Refresh"
                shortcutText: refreshKey.nativeText
                enabled: menuCommands.isRefreshEnabled
                onTriggered: menuCommands.refresh()
            }
            CommandMenuItem {
                text: "Close Current Folder"
                shortcutText: closeFolderKey.nativeText
                enabled: menuCommands.isCloseFolderEnabled
                onTriggered: menuCommands.closeFolder()
            }
            MenuSeparator {}
            CommandMenuItem {
                text: "Settings..."
                shortcutText: settingsKey.nativeText
                onTriggered: settingsWindow.present()
            }
            MenuSeparator {}
            CommandMenuItem {
                text: "Quit"
                shortcutText: quitKey.nativeText
                onTriggered: Qt.quit()
            }
        }
        FittedMenu {
            id: companionsMenu
            title: "Companions"
            onClosed: content.forceActiveFocus()

            CommandMenuItem {
                text: "Add Companion Folder..."
                shortcutText: addCompanionKey.nativeText
                enabled: menuCommands.isAddCompanionEnabled
                onTriggered: commandBus.post(CommandBus.AddCompanionFolder)
            }
            MenuSeparator {
                visible: menuCommands.removeItems.length > 0
                height: visible ? implicitHeight : 0
            }
            Instantiator {
                model: menuCommands.removeItems

                CommandMenuItem {
                    required property var modelData
                    text: modelData.text
                    // Once the menu has closed on the choice, which takes this item out of the menu.
                    onTriggered: Qt.callLater(menuCommands.removeCompanion, modelData.jumperID)
                }
                onObjectAdded: (index, item) => companionsMenu.insertItem(companionsMenu.count, item)
                onObjectRemoved: (index, item) => companionsMenu.removeItem(item)
            }
        }
        FittedMenu {
            title: "Jump"
            onClosed: content.forceActiveFocus()

            CommandMenuItem {
                text: "Zoom to Freefall"
                shortcutText: freefallKey.nativeText
                enabled: menuCommands.isJumpMenuEnabled
                onTriggered: commandBus.post(CommandBus.ZoomToFreefall)
            }
            CommandMenuItem {
                text: "Zoom to Canopy"
                shortcutText: canopyKey.nativeText
                enabled: menuCommands.isJumpMenuEnabled
                onTriggered: commandBus.post(CommandBus.ZoomToCanopy)
            }
            CommandMenuItem {
                text: "Show All"
                shortcutText: showAllKey.nativeText
                enabled: menuCommands.isJumpMenuEnabled
                onTriggered: commandBus.post(CommandBus.ZoomToAll)
            }
        }
        FittedMenu {
            title: "Help"
            onClosed: content.forceActiveFocus()

            CommandMenuItem {
                text: "About Korvanta"
                // Once the menu has closed and given the keys back to the content: the dialog takes them.
                onTriggered: Qt.callLater(aboutDialog.open)
            }
            CommandMenuItem {
                text: "Check for Updates\u2026"
                enabled: window.updateChecker.canCheckForUpdates
                onTriggered: window.updateChecker.checkForUpdates()
            }
        }
    }

    ContentView {
        id: content
        anchors.fill: parent
        korvantaModel: window.korvantaModel
        commandBus: commandBus
        folderPicker: window.folderPicker
    }

    SettingsWindow {
        id: settingsWindow
        unitsSetting: window.unitsSetting
    }
    AboutDialog {
        id: aboutDialog
        onClosed: content.forceActiveFocus()
    }
    UpdateResultDialog {
        id: updateResultDialog
        checkResult: window.updateChecker.result
        onClosed: content.forceActiveFocus()
    }
    Connections {
        target: window.updateChecker
        function onCheckFinished() { updateResultDialog.open() }
    }
}
