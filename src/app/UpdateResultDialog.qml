import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvanta
import Korvanta.Content

// Tells the user what an update check found; a new version comes with a button to its page.
Dialog {
    id: dialog

    property updateCheckResult checkResult

    readonly property bool hasReleaseNotes: checkResult.releaseNotes.toString() !== ""

    anchors.centerIn: Overlay.overlay
    modal: true
    title: checkResult.title

    Text {
        width: Math.min(implicitWidth, 360)
        wrapMode: Text.Wrap
        text: dialog.checkResult.message
        font: Theme.body
        color: Theme.primary
    }

    footer: Control {
        padding: 12
        topPadding: 0

        contentItem: RowLayout {
            spacing: 8

            Item {
                Layout.fillWidth: true
            }
            Button {
                visible: dialog.hasReleaseNotes
                text: "View Release Notes"
                highlighted: true
                onClicked: {
                    Qt.openUrlExternally(dialog.checkResult.releaseNotes);
                    dialog.close();
                }
            }
            Button {
                text: dialog.hasReleaseNotes ? "Not Now" : "OK"
                highlighted: !dialog.hasReleaseNotes
                onClicked: dialog.close()
            }
        }
    }
}
