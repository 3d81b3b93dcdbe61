import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvanta.Content

// "Unable to Load Jump Data" with the load's message, shown as it is. "OK" and Escape both close it.
Dialog {
    id: dialog

    property string message

    anchors.centerIn: Overlay.overlay
    modal: true
    title: "Unable to Load Jump Data"
    closePolicy: Popup.CloseOnEscape

    Text {
        width: Math.max(260, Math.min(implicitWidth, 360))
        wrapMode: Text.Wrap
        text: dialog.message
        textFormat: Text.PlainText
        font: Theme.body
        color: Theme.primary
    }

    footer: Control {
        padding: 12
        topPadding: 0

        contentItem: RowLayout {
            Item {
                Layout.fillWidth: true
            }
            Button {
                objectName: "alertOkButton"
                text: "OK"
                highlighted: true
                onClicked: dialog.close()
            }
        }
    }
}
