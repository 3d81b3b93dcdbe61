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

    implicitHeight: 2 + headerLine.implicitHeight + 2 + 100 + 2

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

    // The header sets only its own height: the chart below spans the row's width whatever the read-outs
    // hold, so every row's plot covers the same x range and the rows share one time axis.
    RowLayout {
        id: headerLine
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 2
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 6

        Row {
            Layout.alignment: Qt.AlignTop
            spacing: 6

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 8
                height: 8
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
        }
        // The read-outs wrap within the space left. Each value keeps the width of the widest it can show,
        // so the lines break at the same places, and the header keeps its height, as the pointer moves.
        // A positioner, not a layout, holds their Repeater: a Repeater directly in a Layout leaves the
        // layout holding delegates it has already destroyed until its own next polish.
        Flow {
            id: readouts
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            visible: readoutRepeater.count > 0

            Repeater {
                id: readoutRepeater
                model: header.readouts
                delegate: Row {
                    id: readout
                    required property color readoutColor
                    required property string readoutName
                    required property string readoutValue
                    required property string widestValue
                    rightPadding: 6
                    spacing: 6

                    TextMetrics {
                        id: widestMetrics
                        font: value.font
                        text: readout.widestValue
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: readout.readoutName !== ""
                        // Only the name gives way when even one read-out is wider than the header.
                        width: Math.min(implicitWidth, readouts.width - value.width - readout.spacing -
                                        readout.rightPadding)
                        elide: Text.ElideRight
                        text: readout.readoutName
                        font: Theme.caption2
                        color: readout.readoutColor
                    }
                    Text {
                        id: value
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(implicitWidth, Math.ceil(widestMetrics.advanceWidth))
                        text: readout.readoutValue
                        font.family: Theme.monospacedDigits(Theme.caption).family
                        font.pointSize: Theme.caption.pointSize
                        font.weight: Font.Medium
                        color: Theme.primary
                    }
                }
            }
        }
        Text {
            Layout.alignment: Qt.AlignTop | Qt.AlignRight
            visible: header.unit !== ""
            text: header.unit
            font: Theme.caption2
            color: Theme.tertiary
        }
    }

    Item {
        id: plotArea
        anchors.top: headerLine.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 2
        anchors.bottomMargin: 2
        anchors.leftMargin: 8
        anchors.rightMargin: 8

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
            // One dot per line, shown while its line has a point near the hovered time.
            Repeater {
                model: overlay.dots
                delegate: Rectangle {
                    required property bool isShown
                    required property real centreX
                    required property real centreY
                    required property color dotColor
                    visible: isShown
                    x: centreX - 4
                    y: centreY - 4
                    width: 8
                    height: 8
                    radius: 4
                    color: dotColor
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
