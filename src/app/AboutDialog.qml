import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvanta.Content

// The application's name and version. It takes the keys while open, so that Escape closes it.
Dialog {
    id: dialog

    anchors.centerIn: Overlay.overlay
    modal: true
    focus: true
    title: "About Korvanta"
    padding: 24
    topPadding: 12

    // Fusion's title and buttons stand against the border; ours keep the margins of the content.
    header: Text {
        topPadding: 20
        leftPadding: 24
        rightPadding: 24
        horizontalAlignment: Text.AlignHCenter
        text: dialog.title
        font: Theme.headline
        color: Theme.primary
    }

    footer: DialogButtonBox {
        standardButtons: Dialog.Ok
        alignment: Qt.AlignHCenter
        topPadding: 0
        bottomPadding: 20
    }

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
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
