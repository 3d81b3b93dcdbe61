import QtQuick
import QtQuick.Controls.impl
import Korvanta.Content

// One of our monochrome icons, drawn in a single colour at a crisp size.
Item {
    id: root

    // The icon's file name without ".svg", e.g. "folder-plus".
    property string name
    property real size: 16
    property color color: Theme.primary

    implicitWidth: size
    implicitHeight: size

    IconImage {
        anchors.fill: parent
        source: root.name ? Theme.icon(root.name) : ""
        sourceSize: Qt.size(root.size, root.size)
        color: root.color
    }
}
