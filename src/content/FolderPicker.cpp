#include "content/FolderPicker.h"

namespace korvanta {

FolderPanelTexts folderPanelTexts(FolderPanel panel) {
    switch (panel) {
    case FolderPanel::openFolder:
        return {QStringLiteral("Select a folder containing FlySight CSV files"), QStringLiteral("Open")};
    case FolderPanel::addCompanion:
        break;
    }
    return {QStringLiteral("Select a folder containing a companion jumper's FlySight CSV files"),
            QStringLiteral("Add")};
}

} // namespace korvanta
