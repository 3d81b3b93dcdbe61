import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvanta.Content

// The main window's content: the sidebar with the jump list beside the detail column, the keys down, up
// and space, the folder panels and the load-error alert. No control in it takes the keys: the content
// holds them itself, not as a focus scope, so that taking them back never hands them to a control that
// had them before.
Item {
    id: root

    required property KorvantaModel korvantaModel
    required property CommandBus commandBus
    required property QtObject folderPicker

    readonly property string windowTitle: controller.windowTitle
    readonly property alias controller: controller

    focus: true

    // Reached only by keys that nothing in front (an open menu, a dialog) took first.
    Keys.onPressed: (event) => {
        if (event.modifiers !== Qt.NoModifier && event.modifiers !== Qt.KeypadModifier)
            return;
        if (event.key === Qt.Key_Down)
            root.korvantaModel.selectNextGroup();
        else if (event.key === Qt.Key_Up)
            root.korvantaModel.selectPreviousGroup();
        else if (event.key === Qt.Key_Space)
            root.korvantaModel.toggleZoom();
        else
            return;
        event.accepted = true;
    }

    ContentController {
        id: controller
        model: root.korvantaModel
        commandBus: root.commandBus
        folderPicker: root.folderPicker
        window: root.Window.window
    }

    SplitView {
        anchors.fill: parent
        focusPolicy: Qt.NoFocus

        handle: Rectangle {
            implicitWidth: 1
            color: Theme.quaternary
        }

        SidebarView {
            SplitView.preferredWidth: 280
            SplitView.minimumWidth: 220
            SplitView.maximumWidth: 420
            korvantaModel: root.korvantaModel
            controller: controller
            onMenuClosed: root.forceActiveFocus()
        }

        DetailColumn {
            SplitView.fillWidth: true
            SplitView.minimumWidth: 400
            korvantaModel: root.korvantaModel
            page: controller.detailPage
            pageTitle: controller.pageTitle
            onOpenFolderRequested: controller.showOpenFolderPanel()
            // A page that goes takes away whatever of it had the keys; they come back here.
            onPageChanged: if (activeFocus) root.forceActiveFocus()
        }
    }

    LoadErrorAlert {
        id: alert
        message: controller.alertMessage
        onClosed: {
            controller.dismissAlert();
            root.forceActiveFocus();
        }
    }

    Connections {
        target: controller
        function onAlertChanged() {
            if (controller.isAlertShown)
                alert.open();
            else
                alert.close();
        }
    }
}
