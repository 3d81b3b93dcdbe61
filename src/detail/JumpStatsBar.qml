import QtQuick
import QtQuick.Controls
import Korvanta.Content
import Korvanta.Detail

// One line of a track's key figures. With companions it starts with the jumper's name, which hides or
// shows the track; a hidden track's bar stays, faded.
Item {
    id: root

    // A row of DetailPageController.statsBars.
    required property string trackID
    required property bool showName
    required property bool isHidden
    required property string name
    required property string tooltip
    required property color jumperColor
    required property list<string> statLabels
    required property list<string> statValues

    signal toggleVisibility(string trackID)

    objectName: "statsBar"

    component Separator: Text {
        text: "·"
        font: Theme.caption
        color: Theme.quaternary
        leftPadding: 6
        rightPadding: 6
    }

    implicitHeight: Math.max(namePart.visible ? namePart.height : 0, figures.height) + 8
    opacity: root.isHidden ? 0.3 : 1.0

    // Positioners, not layouts: a layout rounds each child up to whole pixels, and the row would then be
    // wider than its figures and wrap sooner.
    Row {
        id: namePart
        x: 12
        y: 4
        visible: root.showName

        AbstractButton {
            objectName: "nameButton"
            focusPolicy: Qt.NoFocus
            width: Math.max(80, implicitWidth)
            hoverEnabled: true
            ToolTip.visible: hovered
            ToolTip.delay: 500
            ToolTip.text: root.tooltip
            onClicked: root.toggleVisibility(root.trackID)
            background: null
            contentItem: Row {
                spacing: 4
                JumperDot {
                    anchors.verticalCenter: parent.verticalCenter
                    color: root.jumperColor
                    opacity: root.isHidden ? 0.3 : 1.0
                }
                Text {
                    text: root.name
                    font.family: Theme.caption.family
                    font.pointSize: Theme.caption.pointSize
                    font.weight: Font.Medium
                    color: root.isHidden ? Theme.tertiary : Theme.primary
                }
            }
        }
        Separator {}
    }
    // Where the page is too narrow for all nine figures they wrap onto a further line, rather than being
    // cut off at its edge; a wrapped line starts flush with the first.
    Flow {
        id: figures
        x: namePart.visible ? namePart.x + namePart.width : 12
        y: 4
        width: root.width - 12 - x

        // A count, not the figures: as long as it stays the same the items stay, and only their texts change.
        Repeater {
            model: root.statValues.length
            delegate: Item {
                id: item
                required property int index
                readonly property bool isLast: item.index === root.statValues.length - 1

                objectName: "statItem"
                // Room for the separator that follows, as wide as this item's own: an item keeps its line
                // only with it, and the next item draws its separator there, as it alone knows whether it
                // shares the line.
                width: figure.width + (isLast ? 0 : leadingSeparator.width)
                height: figure.height

                Separator {
                    id: leadingSeparator
                    x: -width
                    visible: item.index > 0 && item.x > 0
                }
                Row {
                    id: figure
                    spacing: 4
                    Text {
                        text: root.statLabels[item.index] ?? ""
                        font: Theme.caption
                        color: Theme.secondary
                    }
                    Text {
                        text: root.statValues[item.index] ?? ""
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
