import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvanta.Content
import Korvanta.Detail
import Korvanta.Map
import Korvanta.Overview

// The detail column: exactly one page, chosen by the content. The overview is made only while shown. The
// jump's page, once made, stays made but hidden while the next jump loads: building it and its map anew
// for every step through the jumps would stall the window. A focus scope, so that the content sees whether
// anything in it has the keys.
FocusScope {
    id: root

    required property KorvantaModel korvantaModel
    required property int page
    required property string pageTitle

    signal openFolderRequested()

    LoadingView {
        anchors.fill: parent
        visible: root.page === DetailPage.LoadingJumps
        text: "Loading jumps..."
    }
    WelcomeView {
        anchors.fill: parent
        visible: root.page === DetailPage.Welcome
        onOpenFolderRequested: root.openFolderRequested()
    }
    Loader {
        anchors.fill: parent
        active: root.page === DetailPage.Overview
        sourceComponent: OverviewView {
            korvantaModel: root.korvantaModel
        }
    }
    LoadingView {
        anchors.fill: parent
        visible: root.page === DetailPage.Loading
        text: "Loading..."
    }
    Loader {
        anchors.fill: parent
        active: root.page === DetailPage.JumpDetail || root.page === DetailPage.Loading
        visible: root.page === DetailPage.JumpDetail
        sourceComponent: ColumnLayout {
            spacing: 0

            // The page's toolbar: the data series, the zoom and the legend.
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: toolbar.implicitHeight + 8
                color: palette.window
                clip: true

                DetailToolbar {
                    id: toolbar
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    page: view.page
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Theme.quaternary
                }
            }
            JumpDetailView {
                id: view
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: root.korvantaModel
            }
        }
    }
}
