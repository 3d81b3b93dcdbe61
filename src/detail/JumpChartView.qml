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
        anchors.fill: parent
        visible: !stackController.showsPlaceholder
        contentWidth: availableWidth
        ScrollBar.vertical.policy: ScrollBar.AlwaysOn

        ColumnLayout {
            width: scroll.availableWidth
            spacing: 2

            Item {
                implicitHeight: 2 // with the spacing, 4 points above the first row
            }
            Repeater {
                model: stackController.rows
                delegate: ChartRowView {
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.leftMargin: 4
                    Layout.rightMargin: 4
                    korvantaModel: root.model
                    stack: stackController
                    kind: modelData.kind
                    series: modelData.series
                }
            }
            Item {
                implicitHeight: 2
            }
        }
    }
}
