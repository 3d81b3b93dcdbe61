import QtQuick
import QtQuick.Layouts
import Korvanta.Content

// The monthly statistics, newest month first.
OverviewCard {
    id: root

    property var rows: [] // {month, jumps, perWeek}

    implicitHeight: column.implicitHeight + 24

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Text {
                text: "Monthly Stats"
                font: Theme.headline
                color: Theme.primary
            }
            Text {
                Layout.fillWidth: true
                text: "Jumps and average per week"
                font: Theme.caption
                color: Theme.secondary
                elide: Text.ElideRight
            }
        }
        // In a Column, which the layout holds as one child: a layout keeps a changing Repeater's removed
        // rows until its own next polish and would read them after they are gone.
        Column {
            Layout.fillWidth: true
            visible: root.rows.length > 0
            spacing: column.spacing

            Repeater {
                model: root.rows

                RowLayout {
                    required property var modelData

                    width: parent.width
                    height: implicitHeight + 4
                    Text {
                        Layout.fillWidth: true
                        text: parent.modelData.month
                        font: Theme.subheadline
                        color: Theme.primary
                        elide: Text.ElideRight
                    }
                    Text {
                        text: parent.modelData.jumps
                        font: Theme.monospacedDigits(Theme.subheadline)
                        color: Theme.primary
                    }
                    Text {
                        text: parent.modelData.perWeek
                        font: Theme.monospacedDigits(Theme.subheadline)
                        color: Theme.secondary
                    }
                }
            }
        }
    }
}
