import QtQuick
import QtQuick.Controls
import Korvanta.Content

// The sidebar's "Folders" menu. The button never takes the keyboard focus, so the window's keys keep
// working after it was clicked.
ToolButton {
    id: button

    required property ContentController controller

    signal menuClosed()

    objectName: "foldersButton"
    focusPolicy: Qt.NoFocus
    display: AbstractButton.TextBesideIcon
    text: "Folders"
    font: Theme.body
    icon.source: Theme.icon("folder-plus")
    icon.width: 16
    icon.height: 16
    // Our icons are drawn in black; each takes the colour of the text beside it, which follows the palette.
    icon.color: palette.buttonText
    onClicked: menu.open()

    component FolderMenuItem: MenuItem {
        icon.color: down || highlighted ? palette.highlightedText : palette.text
    }

    FittedMenu {
        id: menu
        objectName: "foldersMenu"
        x: button.width - width
        y: button.height

        onClosed: button.menuClosed()

        FolderMenuItem {
            text: "Open Folder..."
            icon.source: Theme.icon("folder")
            onTriggered: button.controller.showOpenFolderPanel()
        }
        FolderMenuItem {
            text: "Add Companion Folder..."
            icon.source: Theme.icon("person-plus")
            onTriggered: button.controller.showAddCompanionPanel()
        }
        MenuSeparator {}
        FolderMenuItem {
            text: "Refresh"
            icon.source: Theme.icon("refresh")
            enabled: button.controller.isRefreshEnabled
            onTriggered: button.controller.refresh()
        }
        MenuSeparator {
            id: removeDivider
            visible: button.controller.removeItems.length > 0
            height: visible ? implicitHeight : 0
        }
        Instantiator {
            model: button.controller.removeItems

            FolderMenuItem {
                required property var modelData
                text: modelData.text
                icon.source: Theme.icon("person-minus")
                // Once the menu has closed on the choice: the removal takes this item out of the menu,
                // which would otherwise go before the menu heard of the choice and leave it open.
                onTriggered: Qt.callLater(button.controller.removeCompanion, modelData.jumperID)
            }
            onObjectAdded: (index, item) => menu.insertItem(menu.count, item)
            onObjectRemoved: (index, item) => menu.removeItem(item)
        }
    }
}
