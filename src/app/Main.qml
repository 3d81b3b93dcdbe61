import QtQuick
import QtQuick.Controls
import Korvanta
import Korvanta.Content

ApplicationWindow {
    id: window

    required property UpdateChecker updateChecker

    width: 1200
    height: 700
    visible: true
    title: "Korvanta"

    menuBar: MenuBar {
        Menu {
            title: "Help"

            MenuItem {
                text: "About Korvanta"
                onTriggered: aboutDialog.open()
            }
            MenuItem {
                text: "Check for Updates\u2026"
                enabled: window.updateChecker.canCheckForUpdates
                onTriggered: window.updateChecker.checkForUpdates()
            }
        }
    }

    WelcomeView {
        anchors.fill: parent
    }

    AboutDialog {
        id: aboutDialog
    }
    UpdateResultDialog {
        id: updateResultDialog
        checkResult: window.updateChecker.result
    }
    Connections {
        target: window.updateChecker
        function onCheckFinished() { updateResultDialog.open() }
    }
}
