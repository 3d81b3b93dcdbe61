#include "content/Theme.h"

#include "core/AdaptiveColor.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPalette>

namespace korvanta {

Theme::Theme(QObject *parent)
    : QObject(parent) {
    qGuiApp->installEventFilter(this);
}

bool Theme::eventFilter(QObject *watched, QEvent *event) {
    if (watched == qGuiApp &&
        (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::ApplicationFontChange))
        emit changed();
    return QObject::eventFilter(watched, event);
}

bool Theme::isDark() const {
    return QGuiApplication::palette().color(QPalette::Window).lightnessF() < 0.5;
}

// The opacities of the four text strengths on light and on dark windows.
QColor Theme::primary() const {
    return text(1.0f, 1.0f);
}
QColor Theme::secondary() const {
    return text(0.5f, 0.55f);
}
QColor Theme::tertiary() const {
    return text(0.26f, 0.25f);
}
QColor Theme::quaternary() const {
    return text(0.1f, 0.1f);
}

QColor Theme::text(float lightOpacity, float darkOpacity) const {
    QColor color = QGuiApplication::palette().color(QPalette::WindowText);
    color.setAlphaF(isDark() ? darkOpacity : lightOpacity);
    return color;
}

QColor Theme::chartPrimary() const {
    const Color c = adaptiveWhiteColor(isDark());
    return QColor(c.red, c.green, c.blue, c.alpha);
}

QFont Theme::scaled(double factor, QFont::Weight weight) const {
    QFont font = QGuiApplication::font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(qRound(font.pixelSize() * factor));
    font.setWeight(weight);
    return font;
}

QFont Theme::monospacedDigits(const QFont &font) const {
    const QFontMetricsF metrics(font);
    const qreal zeroWidth = metrics.horizontalAdvance(u'0');
    bool digitsShareWidth = true;
    for (char16_t digit = u'1'; digit <= u'9'; ++digit)
        digitsShareWidth = digitsShareWidth && metrics.horizontalAdvance(QChar(digit)) == zeroWidth;
    if (digitsShareWidth) return font;

    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (font.pointSizeF() > 0)
        fixed.setPointSizeF(font.pointSizeF());
    else
        fixed.setPixelSize(font.pixelSize());
    fixed.setWeight(font.weight());
    return fixed;
}

QUrl Theme::icon(const QString &name) const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvanta/Content/icons/%1.svg").arg(name));
}

} // namespace korvanta
