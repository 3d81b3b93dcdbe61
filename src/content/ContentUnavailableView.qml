import QtQuick
import QtQuick.Layouts
import Korvanta.Content

// Stands in for a view that has nothing to show: an icon, a title and a line that says what to do.
Item {
    id: root

    property string iconName
    property string title
    property string description

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 40)
        spacing: 8

        Icon {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 4
            visible: root.iconName !== ""
            name: root.iconName
            size: 44
            color: Theme.secondary
        }
        Text {
            Layout.fillWidth: true
            Layout.maximumWidth: Theme.explanationWidth
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.title
            font: Theme.title
            color: Theme.primary
        }
        Text {
            Layout.fillWidth: true
            Layout.maximumWidth: Theme.explanationWidth
            visible: root.description !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.description
            font: Theme.body
            color: Theme.secondary
        }
    }
}
