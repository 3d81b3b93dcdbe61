import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvanta.Content

// The sidebar column: its title "Korvanta" with the "Folders" menu, above the jump list.
Rectangle {
    id: root

    required property KorvantaModel korvantaModel
    required property ContentController controller

    signal menuClosed()

    color: Theme.isDark ? Qt.lighter(palette.window, 1.15) : Qt.darker(palette.window, 1.04)

    SidebarListModel {
        id: rows
        model: root.korvantaModel
        onSelectionMoved: (row) => list.positionViewAtIndex(row, ListView.Contain)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 8
            Layout.topMargin: 8
            Layout.bottomMargin: 6
            spacing: 8

            Text {
                Layout.fillWidth: true
                text: "Korvanta"
                font: Theme.headline
                color: Theme.primary
                elide: Text.ElideRight
            }
            FoldersMenuButton {
                controller: root.controller
                onMenuClosed: root.menuClosed()
            }
        }

        LoadingView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: rows.showsLoadingPlaceholder
            text: "Loading jumps..."
            font: Theme.caption
        }

        ListView {
            id: list
            objectName: "sidebarList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !rows.showsLoadingPlaceholder
            clip: true
            // The window's content handles the arrow keys: they step through the jump list's own order.
            keyNavigationEnabled: false
            activeFocusOnTab: false
            boundsBehavior: Flickable.StopAtBounds
            topMargin: 2
            bottomMargin: 8
            model: rows
            ScrollBar.vertical: ScrollBar {}

            delegate: SidebarRowView {
                width: ListView.view.width
                onChosen: rows.choose(index)
            }
        }
    }
}
