import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvanta.Content

// "Unable to Load Jump Data" with the load's message, shown as it is. "OK" and Escape both close it; "OK"
// is the default button, which Return presses as well.
Dialog {
    id: dialog

    property string message

    anchors.centerIn: Overlay.overlay
    width: 360
    modal: true
    focus: true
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
                focus: true
                text: "OK"
                highlighted: true
                font: Theme.body
                // Qt's buttons answer Space only.
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: dialog.close()
            }
        }
    }
}
