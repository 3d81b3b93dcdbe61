import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvanta.Content

// "Unable to Load Jump Data" with the load's message, shown as it is. "OK" and Escape both close it.
Dialog {
    id: dialog

    property string message

    anchors.centerIn: Overlay.overlay
    width: 360
    modal: true
    closePolicy: Popup.CloseOnEscape
    padding: 20
    topPadding: 16
    bottomPadding: 16

    header: Text {
        topPadding: 20
        leftPadding: 20
        rightPadding: 20
        text: "Unable to Load Jump Data"
        font: Theme.headline
        color: Theme.primary
    }

    Text {
        width: parent.width
        wrapMode: Text.Wrap
        text: dialog.message
        textFormat: Text.PlainText
        font: Theme.body
        color: Theme.secondary
    }

    footer: Control {
        leftPadding: 20
        rightPadding: 20
        bottomPadding: 16

        contentItem: RowLayout {
            Item {
                Layout.fillWidth: true
            }
            Button {
                objectName: "alertOkButton"
                Layout.preferredWidth: 80
                text: "OK"
                highlighted: true
                font: Theme.body
                onClicked: dialog.close()
            }
        }
    }
}
