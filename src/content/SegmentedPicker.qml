import QtQuick
import QtQuick.Controls
import Korvanta.Content

// A row of mutually exclusive segments of equal width. It never changes `currentIndex` itself: the owner
// binds `currentIndex` to its value and stores the new value in `onActivated`, so the value has one home.
Control {
    id: root

    property var model: [] // the segments' texts
    property int currentIndex: -1

    signal activated(int index)

    readonly property int count: model.length
    readonly property real widestText: {
        let widest = 0;
        for (const text of model)
            widest = Math.max(widest, metrics.advanceWidth(text));
        return widest;
    }

    focusPolicy: Qt.TabFocus
    padding: 2
    font: Theme.body
    implicitWidth: count * (widestText + 24) + Math.max(count - 1, 0) * row.spacing + leftPadding + rightPadding
    implicitHeight: metrics.height + 10 + topPadding + bottomPadding

    Keys.onLeftPressed: if (currentIndex > 0) activated(currentIndex - 1)
    Keys.onRightPressed: if (currentIndex < count - 1) activated(currentIndex + 1)

    FontMetrics {
        id: metrics
        font: root.font
    }

    background: Rectangle {
        radius: 6
        color: Theme.quaternary
        border.color: root.visualFocus ? root.palette.highlight : "transparent"
    }

    contentItem: Row {
        id: row
        spacing: 2

        Repeater {
            model: root.model

            AbstractButton {
                id: segment

                required property int index
                required property string modelData

                readonly property bool isSelected: index === root.currentIndex

                width: (root.availableWidth - row.spacing * (root.count - 1)) / root.count
                height: root.availableHeight
                focusPolicy: Qt.NoFocus
                text: modelData
                onClicked: root.activated(index)

                contentItem: Text {
                    text: segment.text
                    font: root.font
                    color: Theme.primary
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                background: Rectangle {
                    radius: 5
                    color: segment.isSelected ? (Theme.isDark ? "#636366" : "#ffffff")
                                              : segment.hovered ? Theme.quaternary : "transparent"
                    border.color: segment.isSelected && !Theme.isDark ? Theme.quaternary : "transparent"
                }
            }
        }
    }
}
