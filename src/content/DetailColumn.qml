import QtQuick
import QtQuick.Controls
import Korvanta.Content

// The detail column: exactly one page, chosen by the content.
Item {
    id: root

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
    ContentUnavailableView {
        anchors.fill: parent
        visible: root.page === DetailPage.Overview
        iconName: "chart-bar"
        title: "Overview"
        description: "Jump activity over all jumps."
    }
    LoadingView {
        anchors.fill: parent
        visible: root.page === DetailPage.Loading
        text: "Loading..."
    }
    ContentUnavailableView {
        anchors.fill: parent
        visible: root.page === DetailPage.JumpDetail
        iconName: "chart-line"
        title: root.pageTitle
        description: "The jump's statistics, charts and map."
    }
}
