import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvanta.Content

// An indeterminate progress indicator with its label, centred in the space it is given.
Item {
    id: root

    property string text
    property font font: Theme.body

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 10

        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            running: root.visible
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: root.text
            font: root.font
            color: Theme.secondary
        }
    }
}
