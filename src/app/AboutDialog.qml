import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvanta.Content

Dialog {
    anchors.centerIn: Overlay.overlay
    modal: true
    title: "About Korvanta"
    standardButtons: Dialog.Ok

    ColumnLayout {
        spacing: 8

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "flight-path"
            size: 48
            color: Theme.secondary
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "Korvanta"
            font: Theme.title
            color: Theme.primary
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "Version " + Qt.application.version
            font: Theme.body
            color: Theme.secondary
        }
    }
}
