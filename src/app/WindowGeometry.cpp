#include "app/WindowGeometry.h"

#include <QScreen>
#include <QSettings>
#include <QWindow>
#include <algorithm>

namespace korvanta {

namespace {

const QString geometryKey = QStringLiteral("mainWindow/geometry");

} // namespace

QRect restoredGeometry(std::optional<QRect> saved, QRect available, QSize defaultSize) {
    if (!saved || saved->isEmpty()) {
        QRect centred(QPoint(), defaultSize.boundedTo(available.size()));
        centred.moveCenter(available.center());
        return centred;
    }
    QRect geometry(saved->topLeft(), saved->size().boundedTo(available.size()));
    // Moved the least distance that puts it wholly on the screen.
    geometry.moveLeft(
        std::clamp(geometry.left(), available.left(), available.right() - geometry.width() + 1));
    geometry.moveTop(std::clamp(geometry.top(), available.top(), available.bottom() - geometry.height() + 1));
    return geometry;
}

WindowGeometry::WindowGeometry(QString folder, QSize defaultSize)
    : filePath_(folder + QStringLiteral("/window.ini"))
    , defaultSize_(defaultSize) {}

void WindowGeometry::restore(QWindow &window) const {
    const QSettings file(filePath_, QSettings::IniFormat);
    const QVariant stored = file.value(geometryKey);
    const std::optional<QRect> saved =
        stored.canConvert<QRect>() ? std::optional(stored.toRect()) : std::nullopt;
    const QScreen *screen = window.screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(), defaultSize_);
    window.setGeometry(restoredGeometry(saved, available, defaultSize_));
}

void WindowGeometry::save(const QWindow &window) const {
    QSettings file(filePath_, QSettings::IniFormat);
    file.setValue(geometryKey, window.geometry());
}

} // namespace korvanta
