import QtQuick
import QtQuick.Controls

// A menu as wide as its widest item, so that no item text is cut short; Qt's menus keep a fixed width.
Menu {
    id: menu

    width: {
        let widest = 0;
        for (let i = 0; i < count; ++i) {
            const item = itemAt(i);
            if (item)
                widest = Math.max(widest, item.implicitWidth);
        }
        return Math.max(160, widest + leftPadding + rightPadding);
    }

    // A menu of the menu bar closes on Escape as on a click on its title. Closed by the popup's own
    // Escape while the pointer rests on the title, it would leave the bar believing the menu open, and the
    // next click on the title would only "close" it.
    Shortcut {
        readonly property MenuBarItem menuTitle: menu.parent as MenuBarItem

        sequence: "Escape"
        enabled: menu.opened && menuTitle !== null
        onActivated: menuTitle.triggered()
    }
}
