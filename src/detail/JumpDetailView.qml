import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvanta.Content
import Korvanta.Detail
import Korvanta.Map

// The page of the loaded jump: a statistics bar per track, a divider, then the chart stack beside the
// flight-path map. Its toolbar controls are DetailToolbar on `page`, for the window to place; the
// window's title is `title`.
Item {
    id: root

    required property KorvantaModel model

    readonly property alias page: page
    readonly property string title: page.pageTitle
    readonly property alias chartView: chartView

    DetailPageController {
        id: page
        model: root.model
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: bars.implicitHeight
            color: palette.window

            // A positioner, not a layout: the bars are made anew with every change of units or of the
            // hidden tracks, and a layout keeps destroyed children until its own next polish.
            Column {
                id: bars
                width: parent.width

                Repeater {
                    model: page.statsBars
                    delegate: JumpStatsBar {
                        width: bars.width
                        onToggleVisibility: trackID => root.model.toggleTrackVisibility(trackID)
                    }
                }
                Rectangle {
                    width: bars.width
                    height: 1
                    color: Theme.quaternary
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            JumpChartView {
                id: chartView
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumWidth: 400
                Layout.preferredWidth: 800
                model: root.model
            }
            // The flight-path map, left of it a divider.
            Rectangle {
                objectName: "mapPlace"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumWidth: 300
                Layout.preferredWidth: 400
                color: palette.base

                Rectangle {
                    width: 1
                    height: parent.height
                    color: Theme.quaternary
                }
                FlightPathMap {
                    objectName: "flightPathMap"
                    anchors.fill: parent
                    anchors.leftMargin: 1
                    model: root.model
                    tileURLTemplate: MapTileSettings.urlTemplate
                    tileAttribution: MapTileSettings.attribution
                }
            }
        }
    }
}
