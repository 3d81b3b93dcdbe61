#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

class QWindow;

namespace korvanta {

// Where the main window opens: where it was last, when that still fits on the screen; else the default
// size, centred. A saved size larger than the screen shrinks to it, and a window that would stand
// mostly off the screen moves back onto it.
QRect restoredGeometry(std::optional<QRect> saved, QRect available, QSize defaultSize);

// Keeps the main window's place in `window.ini` beside the settings, never with the user's tracks:
// applies it before the window is first shown and saves it when the window closes.
class WindowGeometry {
public:
    WindowGeometry(QString folder, QSize defaultSize);

    void restore(QWindow &window) const;
    void save(const QWindow &window) const;

private:
    QString filePath_;
    QSize defaultSize_;
};

} // namespace korvanta
