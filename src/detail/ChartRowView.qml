import QtQuick
import QtQuick.Layouts
import Korvanta.Content
import Korvanta.Detail

// One chart row: the header with swatch, title, hovered time and values and unit, above the chart. The
// lines are a StaticChartItem, which hover and drag never repaint; the hover line, dots and drag band are
// plain rectangles placed by the overlay on top of it, which also turns the pointer into times.
Item {
    id: row

    required property KorvantaModel korvantaModel
    required property ChartStackController stack
    required property string kind
    required property string series

    readonly property alias chart: chart
    readonly property alias overlay: overlay

    implicitHeight: column.implicitHeight + 4

    function withOpacity(color, opacity) {
        return Qt.rgba(color.r, color.g, color.b, color.a * opacity);
    }

    HoverHandler {
        id: rowHover
    }
    Rectangle {
        anchors.fill: parent
        radius: 6
        color: rowHover.hovered ? row.withOpacity(Theme.primary, 0.04) : "transparent"
    }
    ChartRowHeader {
        id: header
        model: row.korvantaModel
        kind: row.kind
        series: row.series
        primaryColor: Theme.chartPrimary
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: 2
        spacing: 2

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            spacing: 6

            Rectangle {
                implicitWidth: 8
                implicitHeight: 8
                radius: 4
                color: Theme[header.swatchColorName] ?? "transparent"
            }
            Text {
                text: header.title
                font: Theme.caption
                color: Theme.secondary
            }
            Text {
                visible: header.timeLabel !== ""
                text: header.timeLabel
                font.family: Theme.monospacedDigits(Theme.caption).family
                font.pointSize: Theme.caption.pointSize
                font.weight: Font.DemiBold
                color: Theme.secondary
            }
            // The read-outs change with every hovered time and unit: their Repeater sits in a Row, which the
            // header's layout holds as one fixed child. A Repeater directly in a Layout leaves the layout
            // holding delegates it has already destroyed until its own next polish, and a parent layout
            // that asks for its size before then reads freed items.
            Row {
                visible: header.readouts.length > 0
                spacing: 6

                Repeater {
                    model: header.readouts
                    delegate: Row {
                        required property var modelData
                        spacing: 6
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: modelData.name !== ""
                            text: modelData.name
                            font: Theme.caption2
                            color: modelData.color
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.value
                            font.family: Theme.monospacedDigits(Theme.caption).family
                            font.pointSize: Theme.caption.pointSize
                            font.weight: Font.Medium
                            color: Theme.primary
                        }
                    }
                }
            }
            Item {
                Layout.fillWidth: true
            }
            Text {
                visible: header.unit !== ""
                text: header.unit
                font: Theme.caption2
                color: Theme.tertiary
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.fillHeight: true
            Layout.minimumHeight: 100
            Layout.preferredHeight: 100

            StaticChartItem {
                id: chart
                anchors.fill: parent
                model: row.korvantaModel
                kind: row.kind
                series: row.series
                primaryColor: Theme.chartPrimary
                gridColor: Theme.quaternary
                axisLabelColor: Theme.secondary
                axisLabelFont: Theme.caption2
                markerLabelFont: Theme.caption2
            }
            ChartHoverItem {
                id: overlay
                anchors.fill: parent
                chart: chart
                hoveredSeconds: row.korvantaModel.hoveredSeconds
                dragStart: row.stack.dragStart
                dragEnd: row.stack.dragEnd
                onHovered: seconds => row.stack.hover(seconds)
                onDragged: (startSeconds, currentSeconds) => row.stack.drag(startSeconds, currentSeconds)
                onDragEnded: row.stack.endDrag()

                Rectangle {
                    visible: overlay.showsHoverLine
                    x: overlay.hoverLineX
                    y: overlay.plotRect.y
                    width: 1
                    height: overlay.plotRect.height
                    color: row.withOpacity(Theme.secondary, 0.35)
                }
                Repeater {
                    model: overlay.dots
                    delegate: Rectangle {
                        required property var modelData
                        x: modelData.x - 4
                        y: modelData.y - 4
                        width: 8
                        height: 8
                        radius: 4
                        color: modelData.color
                        border.width: 1
                        border.color: Qt.rgba(0, 0, 0, 0.5)
                    }
                }
                Rectangle {
                    visible: overlay.showsBand
                    x: overlay.bandX
                    y: overlay.plotRect.y
                    width: overlay.bandWidth
                    height: overlay.plotRect.height
                    color: row.withOpacity(Theme.blue, 0.15)
                }
            }
        }
    }
}
