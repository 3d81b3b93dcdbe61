import QtQuick
import QtQuick.Controls
import Korvanta.Map

// The flight-path map with the hovered positions pinned on it and a button that turns north up again.
Item {
    id: root

    required property var model
    property alias tileURLTemplate: map.tileURLTemplate
    property alias tileAttribution: map.tileAttribution
    readonly property alias map: map

    clip: true

    FlightPathMapView {
        id: map
        anchors.fill: parent
        model: root.model
    }

    // One pin per visible track, shown while the track has a sample at the hovered time.
    Repeater {
        model: map.hoveredAnnotations

        // Anchored at its bottom centre: the dot just above the position, the name above the dot.
        Column {
            id: pin
            required property bool isShown
            required property real pinX
            required property real pinY
            required property string pinName
            required property string pinColor
            required property string pillColor
            required property string textColor
            visible: isShown
            x: pinX - width / 2
            y: pinY - height
            spacing: 2

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: name.implicitWidth + 8
                height: name.implicitHeight + 2
                radius: 3
                color: pin.pillColor
                // A light pill keeps an edge on light imagery.
                border.color: pin.textColor === "black" ? "#99000000" : "transparent"
                border.width: 1
                visible: pin.pinName !== ""

                Text {
                    id: name
                    anchors.centerIn: parent
                    text: pin.pinName
                    color: pin.textColor
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                }
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 14
                height: 14
                radius: 7
                color: pin.pinColor
                border.color: "black"
                border.width: 2
            }
        }
    }

    Button {
        objectName: "northUpButton"
        focusPolicy: Qt.NoFocus
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 8
        visible: map.mapRotation !== 0
        text: "N"
        ToolTip.visible: hovered
        ToolTip.text: "Turn North Up"
        onClicked: map.resetNorth()
    }
}
