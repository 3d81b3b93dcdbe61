import QtQuick
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvanta.Content

// One line of the sidebar: the "Overview" entry, a day's header, the "Filtered Day" button or a jump.
Item {
    id: root

    required property int index
    required property string kind
    required property string title
    required property string captionName
    required property string captionTail
    required property var companionDots
    required property bool isSelected

    signal chosen()

    readonly property bool isHeader: kind === "sectionHeader"
    readonly property bool isChoosable: !isHeader
    readonly property color textColor: isSelected ? palette.highlightedText : Theme.primary
    readonly property color secondaryColor: isSelected ? Qt.alpha(palette.highlightedText, 0.8) : Theme.secondary

    implicitHeight: isHeader ? headerText.implicitHeight + (index === 1 ? 10 : 18)
                             : kind === "jump" && captionTail !== "" ? 44 : 30

    Text {
        id: headerText
        visible: root.isHeader
        anchors.left: parent.left
        anchors.leftMargin: 18
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 3
        text: root.title
        font: Theme.caption
        color: Theme.secondary
        elide: Text.ElideRight
    }

    Rectangle {
        visible: root.isChoosable
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.topMargin: 1
        anchors.bottomMargin: 1
        radius: 6
        color: root.isSelected ? palette.highlight : mouse.containsMouse ? Theme.quaternary : "transparent"

        RowLayout {
            visible: root.kind !== "jump"
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            spacing: 8

            Icon {
                name: root.kind === "overview" ? "chart-bar" : "filter"
                size: 16
                color: root.isSelected ? root.textColor : palette.highlight
            }
            Text {
                Layout.fillWidth: true
                text: root.title
                font: Theme.body
                color: root.kind === "filteredDayButton" ? palette.highlight : root.textColor
                elide: Text.ElideRight
            }
        }

        ColumnLayout {
            visible: root.kind === "jump"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            spacing: 2

            Text {
                Layout.fillWidth: true
                text: root.title
                font: Theme.body
                color: root.textColor
                elide: Text.ElideRight
            }
            RowLayout {
                visible: root.captionTail !== ""
                Layout.fillWidth: true
                spacing: 4

                // Only the name gives way on a narrow line: the time and the dots, the one sign that a
                // companion matched, stay whole.
                Text {
                    objectName: "captionName"
                    Layout.fillWidth: true
                    // Whole pixels: the layout rounds widths down, which would cut a name that fits.
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    text: root.captionName
                    font: Theme.caption
                    color: root.secondaryColor
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Text {
                    objectName: "captionTail"
                    text: root.captionTail
                    font: Theme.monospacedDigits(Theme.caption)
                    color: root.secondaryColor
                    maximumLineCount: 1
                }
                // In a Row, which the layout holds as one child: a layout keeps a changing Repeater's
                // destroyed delegates until its own next polish.
                Row {
                    objectName: "companionDots"
                    visible: root.companionDots.length > 0
                    spacing: 4

                    Repeater {
                        model: root.companionDots

                        Rectangle {
                            required property string modelData
                            width: 6
                            height: 6
                            radius: 3
                            color: modelData
                            border.width: 1
                            border.color: Qt.rgba(0, 0, 0, 0.25)
                        }
                    }
                }
                // Keeps the line at the leading edge where it is shorter than the row.
                Item {
                    Layout.fillWidth: true
                }
            }
        }

        MouseArea {
            id: mouse
            anchors.fill: parent
            hoverEnabled: true
            onClicked: root.chosen()
        }
    }
}
