#pragma once

#include "content/FolderPicker.h"

#include <QObject>
#include <functional>
#include <vector>

namespace korvanta::testing {

// Answers every panel with `answer` (none: the user cancelled) and remembers which panels were asked
// for. `whileOpen` runs inside the panel, as events that arrive while a real panel is on screen would.
class FakeFolderPicker : public QObject, public FolderPicker {
    Q_OBJECT
public:
    std::optional<QString> answer;
    std::function<void()> whileOpen;
    std::vector<FolderPanel> requests;

    std::optional<QString> chooseFolder(FolderPanel panel) override {
        requests.push_back(panel);
        if (whileOpen) whileOpen();
        return answer;
    }
};

} // namespace korvanta::testing
