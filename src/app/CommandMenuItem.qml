import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvanta.Content

// A menu-bar item that shows its key combination at its right edge. The combination itself is a
// Shortcut of the window, one per combination, so that two items that carry the same one act once.
MenuItem {
    id: item

    property string shortcutText

    readonly property color textColor: item.down || item.highlighted ? item.palette.highlightedText
                                                                      : item.palette.text

    contentItem: RowLayout {
        spacing: 28

        Text {
            Layout.fillWidth: true
            text: item.text
            font: item.font
            color: item.textColor
            elide: Text.ElideRight
        }
        Text {
            visible: item.shortcutText !== ""
            text: item.shortcutText
            font: item.font
            color: item.textColor
            opacity: 0.6
        }
    }
}
