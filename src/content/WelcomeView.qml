import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvanta.Content

// What the window shows before a jump is open: a greeting and the way to open a folder of tracks.
Item {
    id: root

    signal openFolderRequested()

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 40)
        spacing: 20

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "flight-path"
            size: 56
            color: Theme.secondary
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "Welcome to Korvanta"
            font: Theme.title
            color: Theme.primary
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: Theme.explanationWidth
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Open a folder containing FlySight GPS data files to get started."
            font: Theme.body
            color: Theme.secondary
        }
        Button {
            id: openButton
            objectName: "openJumpsFolderButton"
            // Hidden with its view once a folder is open; with the keys it would take the window's Space.
            focusPolicy: Qt.NoFocus
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 200 + leftPadding + rightPadding
            topPadding: 8
            bottomPadding: 8
            // The one prominent button: filled with the accent colour.
            palette.button: Qt.darker(root.palette.highlight, 1.2)
            palette.buttonText: root.palette.highlightedText
            font: Theme.body
            icon.source: Theme.icon("folder")
            icon.color: palette.buttonText
            text: "Open Jumps Folder..."
            onClicked: root.openFolderRequested()
        }
    }
}
