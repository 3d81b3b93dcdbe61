import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvanta
import Korvanta.Content

// The settings window: the units of every figure the app shows. A choice is stored at once; there is
// nothing to apply or save.
ApplicationWindow {
    id: window

    required property UnitsSetting unitsSetting

    // One window: opening it again brings it to the front.
    function present() {
        show();
        raise();
        requestActivate();
    }

    title: "Settings"
    flags: Qt.Dialog
    width: 300 + 2 * form.anchors.margins
    height: form.implicitHeight + 2 * form.anchors.margins
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    Shortcut {
        sequence: "Escape"
        onActivated: window.close()
    }

    Frame {
        id: form
        anchors.fill: parent
        anchors.margins: 20
        padding: 14

        background: Rectangle {
            radius: 8
            color: Theme.quaternary
        }

        RowLayout {
            anchors.fill: parent
            spacing: 16

            Text {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 6
                text: "Units"
                font: Theme.body
                color: Theme.primary
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                RadioButton {
                    objectName: "metricButton"
                    text: "Metric"
                    font: Theme.body
                    checked: window.unitsSetting.useMetric
                    onClicked: window.unitsSetting.useMetric = true
                }
                RadioButton {
                    objectName: "imperialButton"
                    text: "Imperial"
                    font: Theme.body
                    checked: !window.unitsSetting.useMetric
                    onClicked: window.unitsSetting.useMetric = false
                }
            }
        }
    }
}
