import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvanta.Content
import Korvanta.Detail

// One line of a track's key figures. With companions it starts with the jumper's name, which hides or
// shows the track; a hidden track's bar stays, faded.
Item {
    id: root

    // An entry of DetailPageController.statsBars.
    required property var bar

    signal toggleVisibility(string trackID)

    component Separator: Text {
        text: "·"
        font: Theme.caption
        color: Theme.quaternary
        leftPadding: 6
        rightPadding: 6
    }

    implicitHeight: row.implicitHeight + 8
    opacity: bar.isHidden ? 0.3 : 1.0

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 4
        anchors.bottomMargin: 4
        spacing: 0

        AbstractButton {
            objectName: "nameButton"
            focusPolicy: Qt.NoFocus
            visible: root.bar.showName
            Layout.alignment: Qt.AlignTop
            Layout.minimumWidth: 80
            hoverEnabled: true
            ToolTip.visible: hovered
            ToolTip.delay: 500
            ToolTip.text: root.bar.tooltip
            onClicked: root.toggleVisibility(root.bar.id)
            background: null
            contentItem: RowLayout {
                spacing: 4
                JumperDot {
                    color: root.bar.color
                    opacity: root.bar.isHidden ? 0.3 : 1.0
                }
                Text {
                    text: root.bar.name
                    font.family: Theme.caption.family
                    font.pointSize: Theme.caption.pointSize
                    font.weight: Font.Medium
                    color: root.bar.isHidden ? Theme.tertiary : Theme.primary
                }
                Item {
                    Layout.fillWidth: true
                }
            }
        }
        Separator {
            visible: root.bar.showName
            Layout.alignment: Qt.AlignTop
        }
        // The figures wrap onto a further line where the page is too narrow for all nine, rather than
        // being cut off at its edge.
        Flow {
            Layout.fillWidth: true

            Repeater {
                model: root.bar.items
                delegate: RowLayout {
                    id: item
                    required property var modelData
                    required property int index
                    spacing: 0
                    Separator {
                        visible: item.index > 0
                        // Kept in its place but not shown where the item starts a wrapped line.
                        opacity: item.x > 0 ? 1 : 0
                    }
                    RowLayout {
                        spacing: 4
                        Text {
                            text: item.modelData.label
                            font: Theme.caption
                            color: Theme.secondary
                        }
                        Text {
                            text: item.modelData.value
                            font.family: Theme.monospacedDigits(Theme.caption).family
                            font.pointSize: Theme.caption.pointSize
                            font.weight: Font.Medium
                            color: Theme.primary
                        }
                    }
                }
            }
        }
    }
}
