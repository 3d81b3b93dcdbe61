import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvanta.Content
import Korvanta.Detail

// The detail page's toolbar controls, centred in the width it is given: the "Data Series" menu, the zoom
// group and, with companions, the legend. The zoom buttons are plain buttons whose highlight follows the
// model: a checkable button would keep its own checked state and drift from it.
Item {
    id: root

    required property DetailPageController page

    implicitWidth: controls.implicitWidth
    implicitHeight: controls.implicitHeight

    component VerticalDivider: Rectangle {
        implicitWidth: 1
        implicitHeight: 16
        color: Theme.quaternary
    }

    // The menu's sections flattened: a title entry before each section's toggles.
    readonly property var menuEntries: {
        const entries = [];
        for (const section of page.menuSections) {
            entries.push({isTitle: true, section: section.title, label: section.title, isOn: false});
            for (const toggle of section.toggles)
                entries.push({isTitle: false, section: section.title, label: toggle.label, isOn: toggle.isOn});
        }
        return entries;
    }

    RowLayout {
        id: controls
        objectName: "toolbarControls"
        // Where the toolbar is too narrow for them, the controls start at its leading edge: the menu stays
        // in reach and only the legend's end is cut.
        x: Math.max(0, (root.width - width) / 2)
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        ToolButton {
            objectName: "dataSeriesButton"
            focusPolicy: Qt.NoFocus
            text: "Data Series"
            icon.source: Theme.icon("chart-line")
            icon.color: palette.buttonText
            display: AbstractButton.TextBesideIcon
            onClicked: seriesMenu.popup()

            Menu {
                id: seriesMenu
                Instantiator {
                    model: root.menuEntries
                    delegate: MenuItem {
                        required property var modelData
                        text: modelData.label
                        enabled: !modelData.isTitle
                        font.bold: modelData.isTitle
                        checkable: !modelData.isTitle
                        checked: modelData.isOn
                        // Once the menu has closed on the choice: the change rebuilds every item of the menu,
                        // this one too, which would otherwise go before the menu heard of it and leave it open.
                        onTriggered: Qt.callLater(root.page.setMenuToggle, modelData.section, modelData.label,
                                                  !modelData.isOn)
                    }
                    onObjectAdded: (index, object) => seriesMenu.insertItem(index, object)
                    onObjectRemoved: (index, object) => seriesMenu.removeItem(object)
                }
            }
        }

        // Each changing list in a Row, which the layout holds as one child: a layout keeps a Repeater's
        // destroyed delegates until its own next polish.
        VerticalDivider {
            visible: root.page.zoomButtons.length > 0
        }
        Row {
            visible: root.page.zoomButtons.length > 0
            spacing: 8

            Repeater {
                model: root.page.zoomButtons
                // Tool buttons, as wide as their text: the wider plain buttons left no room for the legend
                // of a large group on a narrow window.
                delegate: ToolButton {
                    required property var modelData
                    objectName: "zoom-" + modelData.label
                    focusPolicy: Qt.NoFocus
                    text: modelData.label
                    highlighted: modelData.isOn
                    onClicked: root.page.pressZoomToggle(modelData.toggle)
                }
            }
        }

        VerticalDivider {
            visible: legendItems.count > 0
        }
        Row {
            visible: legendItems.count > 0
            spacing: 8

            Repeater {
                id: legendItems
                model: root.page.legend
                delegate: RowLayout {
                    id: legendItem
                    required property string name
                    required property color jumperColor
                    objectName: "legendItem"
                    spacing: 4
                    JumperDot {
                        color: legendItem.jumperColor
                    }
                    Text {
                        text: legendItem.name
                        font: Theme.caption
                        color: Theme.primary
                    }
                }
            }
        }
    }
}
