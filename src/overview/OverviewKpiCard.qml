import QtQuick
import QtQuick.Layouts
import Korvanta.Content

// One key figure: its title over its value.
OverviewCard {
    id: root

    required property string title
    required property string value

    implicitHeight: column.implicitHeight + 20

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 10
        spacing: 4

        Text {
            Layout.fillWidth: true
            text: root.title
            font: Theme.caption
            color: Theme.secondary
            elide: Text.ElideRight
        }
        Text {
            Layout.fillWidth: true
            text: root.value
            font: Theme.monospacedDigits(Theme.headline)
            color: Theme.primary
            maximumLineCount: 1
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: Theme.headline.pointSize * 0.8
            elide: Text.ElideRight
        }
    }
}
