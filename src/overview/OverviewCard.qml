import QtQuick
import Korvanta.Content

// The look all the overview's cards share: a rounded, faintly filled rectangle.
Rectangle {
    radius: 8
    color: Qt.rgba(Theme.quaternary.r, Theme.quaternary.g, Theme.quaternary.b, Theme.quaternary.a * 0.3)
}
