import QtQuick
import Korvanta.Content

// A jumper's colour dot. The thin ring keeps a dot of a colour close to the background's (the primary
// jumper's white on a light window) in sight without changing the colour itself.
Rectangle {
    implicitWidth: 8
    implicitHeight: 8
    radius: 4
    border.width: 1
    border.color: Qt.rgba(Theme.secondary.r, Theme.secondary.g, Theme.secondary.b, 0.45)
}
