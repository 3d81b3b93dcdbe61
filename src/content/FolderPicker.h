#pragma once

#include <QString>
#include <optional>

namespace korvanta {

// The two folder panels of the window.
enum class FolderPanel { openFolder, addCompanion };

struct FolderPanelTexts {
    QString message; // what the panel asks for
    QString button;  // its confirming button
};

FolderPanelTexts folderPanelTexts(FolderPanel panel);

// Asks the user for one folder. The panel is modal: the call returns when the user has confirmed or
// cancelled it.
class FolderPicker {
public:
    virtual ~FolderPicker() = default;

    // The chosen folder; none when the user cancelled.
    virtual std::optional<QString> chooseFolder(FolderPanel panel) = 0;
};

} // namespace korvanta
