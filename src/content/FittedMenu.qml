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
}
