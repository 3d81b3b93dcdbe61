import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvanta.Content
import Korvanta.Overview

// The overview page: range and mode pickers, the key figures, the heatmap with the selected day's jumps or
// the monthly statistics, and the recent jumps. "No Jump Data" alone while the jump list is empty.
Item {
    id: root

    required property KorvantaModel korvantaModel

    readonly property alias controller: page

    OverviewController {
        id: page
        model: root.korvantaModel
    }

    ContentUnavailableView {
        anchors.fill: parent
        visible: !page.hasJumpGroups
        iconName: "chart-bar"
        title: "No Jump Data"
        description: "Open a folder containing GPS data files to see jump activity."
    }

    component Reveal: NumberAnimation {
        duration: page.transitionDuration
        easing.type: Easing.InOutQuad
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        visible: page.hasJumpGroups
        contentWidth: availableWidth
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        Item {
            width: scroll.availableWidth
            implicitHeight: column.implicitHeight + 2 * column.y

            ColumnLayout {
                id: column
                x: 20
                y: 20
                width: parent.width - 2 * x
                spacing: 14

                RowLayout {
                    Layout.fillWidth: true

                    SegmentedPicker {
                        objectName: "rangePicker"
                        Layout.fillWidth: true
                        Layout.maximumWidth: 280
                        model: page.timeRanges
                        currentIndex: page.timeRangeIndex
                        onActivated: (index) => page.chooseTimeRange(index)
                    }
                    SegmentedPicker {
                        objectName: "modePicker"
                        Layout.fillWidth: true
                        Layout.maximumWidth: 220
                        model: page.modes
                        currentIndex: page.modeIndex
                        onActivated: (index) => page.chooseMode(index)
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    Button {
                        objectName: "clearDayFilterButton"
                        focusPolicy: Qt.NoFocus
                        flat: true
                        text: "Clear Day Filter"
                        font: Theme.body
                        visible: page.hasSelectedDay
                        onClicked: page.clearSelectedDay()

                        contentItem: Text {
                            text: parent.text
                            font: parent.font
                            color: parent.pressed ? Theme.secondary : Theme.blue
                        }
                        background: Item {}
                    }
                }

                Grid {
                    id: kpiGrid
                    Layout.fillWidth: true
                    columns: page.kpiColumnCount(width)
                    spacing: 10

                    Repeater {
                        model: page.kpiItems

                        OverviewKpiCard {
                            required property var modelData
                            width: (kpiGrid.width - (kpiGrid.columns - 1) * kpiGrid.spacing) / kpiGrid.columns
                            title: modelData.title
                            value: modelData.value
                        }
                    }
                }

                OverviewCard {
                    id: heatmapCard

                    readonly property bool shown: page.isHeatmapMode

                    objectName: "heatmapCard"
                    Layout.fillWidth: true
                    Layout.preferredHeight: shown ? implicitHeight : 0
                    implicitHeight: heatmapColumn.implicitHeight + 24
                    opacity: shown ? 1 : 0
                    visible: opacity > 0
                    clip: true
                    Behavior on opacity { Reveal {} }
                    Behavior on Layout.preferredHeight { Reveal {} }

                    ColumnLayout {
                        id: heatmapColumn
                        anchors.fill: parent
                        anchors.margins: 12
                        spacing: 8

                        RowLayout {
                            Layout.fillWidth: true
                            Text {
                                text: "Jump Activity"
                                font: Theme.headline
                                color: Theme.primary
                            }
                            Text {
                                text: heatmap.totalText
                                font: Theme.caption
                                color: Theme.secondary
                            }
                            Item {
                                Layout.fillWidth: true
                            }
                            Text {
                                objectName: "hoverReadOut"
                                text: heatmap.hoverText
                                font: Theme.monospacedDigits(Theme.caption)
                                color: heatmap.hoverCount > 0 ? Theme.primary : Theme.secondary
                            }
                        }
                        Flickable {
                            id: heatmapScroll
                            Layout.fillWidth: true
                            Layout.preferredHeight: heatmap.implicitHeight
                            contentWidth: heatmap.contentWidth
                            contentHeight: height
                            flickableDirection: Flickable.HorizontalFlick
                            boundsBehavior: Flickable.StopAtBounds
                            clip: true
                            // Opens on the latest weeks, which are what a jumper looks for; older ones are
                            // a scroll away.
                            onContentWidthChanged: showNewestWeeks()
                            onWidthChanged: showNewestWeeks()

                            function showNewestWeeks() {
                                contentX = Math.max(0, contentWidth - width)
                            }

                            // Stays over the visible part and paints the columns under it.
                            JumpHeatmapView {
                                id: heatmap
                                objectName: "heatmap"
                                x: heatmapScroll.contentX
                                width: heatmapScroll.width
                                height: implicitHeight
                                contentX: heatmapScroll.contentX
                                jumpsPerDay: page.jumpsPerDay
                                selectedDay: page.selectedDay
                                cellSize: 12
                                cellSpacing: 2
                                green: Theme.green
                                markColor: Theme.isDark ? "white" : "black"
                                labelColor: Theme.secondary
                                labelFont: Qt.font({ family: Theme.caption.family, pointSize: Theme.caption.pointSize,
                                                     weight: Font.DemiBold })
                                trendFont: Theme.caption2
                                onDayClicked: (day) => page.toggleSelectedDay(day)
                            }
                        }
                        Row {
                            spacing: 4
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "Less"
                                font: Theme.caption2
                                color: Theme.secondary
                            }
                            Repeater {
                                model: 5
                                Rectangle {
                                    required property int index
                                    width: 12
                                    height: 12
                                    radius: 2
                                    color: (heatmap.green, heatmap.markColor, heatmap.levelColor(index))
                                }
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "More"
                                font: Theme.caption2
                                color: Theme.secondary
                            }
                        }
                    }
                }

                OverviewJumpListCard {
                    id: selectedDayCard

                    readonly property bool shown: page.isHeatmapMode && page.hasSelectedDay

                    objectName: "selectedDayCard"
                    Layout.fillWidth: true
                    Layout.preferredHeight: shown ? implicitHeight : 0
                    opacity: shown ? 1 : 0
                    visible: opacity > 0
                    clip: true
                    Behavior on opacity { Reveal {} }
                    Behavior on Layout.preferredHeight { Reveal {} }
                    title: "Selected Day"
                    subtitle: page.selectedDaySubtitle
                    rows: page.selectedDayRows
                    onOpenRequested: (groupID) => page.openGroup(groupID)
                }

                OverviewStatsView {
                    id: statsCard

                    readonly property bool shown: !page.isHeatmapMode

                    objectName: "statsCard"
                    Layout.fillWidth: true
                    Layout.preferredHeight: shown ? implicitHeight : 0
                    opacity: shown ? 1 : 0
                    visible: opacity > 0
                    clip: true
                    Behavior on opacity { Reveal {} }
                    Behavior on Layout.preferredHeight { Reveal {} }
                    rows: page.monthlyRows
                }

                OverviewJumpListCard {
                    objectName: "recentJumpsCard"
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                    Behavior on Layout.preferredHeight { Reveal {} }
                    title: "Recent Jumps"
                    subtitle: "Quick open"
                    rows: page.recentRows
                    onOpenRequested: (groupID) => page.openGroup(groupID)
                }
            }
        }
    }
}
