import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvanta.Content
import Korvanta.Detail

// The chart side of the detail page: a scrolling stack of rows on one time axis, or a placeholder when no
// series is enabled. Leaving the stack clears the hovered time.
Item {
    id: root

    required property KorvantaModel model

    readonly property alias stack: stackController

    ChartStackController {
        id: stackController
        model: root.model
    }
    HoverHandler {
        onHoveredChanged: stackController.stackHoverChanged(hovered)
    }

    ContentUnavailableView {
        anchors.fill: parent
        visible: stackController.showsPlaceholder
        iconName: "chart-line"
        title: "No Data Series Selected"
        description: "Use the Data Series toolbar menu to select what to display."
    }
    ScrollView {
        id: scroll
        objectName: "chartScroll"
        anchors.fill: parent
        visible: !stackController.showsPlaceholder
        contentWidth: availableWidth
        contentHeight: rows.height
        ScrollBar.vertical.policy: ScrollBar.AlwaysOn

        Column {
            id: rows
            width: scroll.availableWidth
            topPadding: 4
            bottomPadding: 4
            spacing: 2

            // The rows share the height of the view while each keeps its own height as the least; then
            // the stack scrolls.
            readonly property real share: (scroll.availableHeight - topPadding - bottomPadding -
                                           spacing * Math.max(repeater.count - 1, 0)) / Math.max(repeater.count, 1)

            Repeater {
                id: repeater
                model: stackController.rows
                delegate: ChartRowView {
                    required property var modelData
                    x: 4
                    width: rows.width - 8
                    height: Math.max(implicitHeight, rows.share)
                    korvantaModel: root.model
                    stack: stackController
                    kind: modelData.kind
                    series: modelData.series
                }
            }
        }
    }
}
