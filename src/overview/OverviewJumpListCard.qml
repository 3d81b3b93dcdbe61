import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvanta.Content

// A titled list of jumps; a click on a row opens that jump.
OverviewCard {
    id: root

    property string title
    property string subtitle
    property var rows: [] // {groupID, title, name}

    signal openRequested(string groupID)

    implicitHeight: column.implicitHeight + 24

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Text {
                text: root.title
                font: Theme.headline
                color: Theme.primary
            }
            Text {
                Layout.fillWidth: true
                text: root.subtitle
                font: Theme.caption
                color: Theme.secondary
                elide: Text.ElideRight
            }
        }
        Text {
            visible: root.rows.length === 0
            text: "No jumps"
            font: Theme.caption
            color: Theme.secondary
        }
        // In a Column, which the layout holds as one child: a layout keeps a changing Repeater's removed
        // rows until its own next polish and would read them after they are gone.
        Column {
            Layout.fillWidth: true
            visible: root.rows.length > 0
            spacing: column.spacing

            Repeater {
                model: root.rows

                AbstractButton {
                    id: rowButton

                    required property var modelData

                    objectName: "jumpRow_" + modelData.name
                    focusPolicy: Qt.NoFocus
                    width: parent.width
                    implicitHeight: rowContent.implicitHeight + 4
                    onClicked: root.openRequested(modelData.groupID)

                    background: Rectangle {
                        radius: 4
                        color: rowButton.hovered ? Theme.quaternary : "transparent"
                    }
                    contentItem: RowLayout {
                        id: rowContent
                        Text {
                            Layout.fillWidth: true
                            text: rowButton.modelData.title
                            font: Theme.subheadline
                            color: rowButton.pressed ? Theme.secondary : Theme.primary
                            elide: Text.ElideRight
                        }
                        Text {
                            text: rowButton.modelData.name
                            font: Theme.caption
                            color: Theme.secondary
                        }
                    }
                }
            }
        }
    }
}
