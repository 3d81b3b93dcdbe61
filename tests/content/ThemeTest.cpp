#include "content/Theme.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

QPalette paletteWith(QColor window, QColor text) {
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

TEST(Theme, FollowsTheApplicationPaletteAsItChanges) {
    const QPalette original = QGuiApplication::palette();
    Theme theme;
    QSignalSpy changed(&theme, &Theme::changed);

    QGuiApplication::setPalette(paletteWith(QColor(30, 30, 30), QColor(230, 230, 230)));
    EXPECT_TRUE(theme.isDark());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(theme.chartPrimary(), QColor(Qt::white));
    EXPECT_EQ(theme.blue(), QColor(0x0A84FF));
    EXPECT_EQ(theme.secondary().rgb(), QColor(230, 230, 230).rgb());
    EXPECT_LT(theme.secondary().alphaF(), theme.primary().alphaF());

    QGuiApplication::setPalette(paletteWith(QColor(240, 240, 240), QColor(0, 0, 0)));
    EXPECT_FALSE(theme.isDark());
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(theme.chartPrimary(), QColor(0, 0, 0, 66));
    EXPECT_EQ(theme.blue(), QColor(0x007AFF));

    QGuiApplication::setPalette(original);
}

TEST(Theme, TextStylesScaleTheApplicationFont) {
    const Theme theme;
    EXPECT_EQ(theme.body().pointSizeF(), QGuiApplication::font().pointSizeF());
    EXPECT_GT(theme.title().pointSizeF(), theme.body().pointSizeF());
    EXPECT_LT(theme.caption2().pointSizeF(), theme.caption().pointSizeF());
    EXPECT_LT(theme.caption().pointSizeF(), theme.body().pointSizeF());
}

TEST(Theme, MonospacedDigitsShareOneWidth) {
    const Theme theme;
    for (const QFont &font : {theme.caption(), QFontDatabase::systemFont(QFontDatabase::GeneralFont)}) {
        const QFontMetricsF metrics(theme.monospacedDigits(font));
        for (char16_t digit = u'1'; digit <= u'9'; ++digit)
            EXPECT_EQ(metrics.horizontalAdvance(QChar(digit)), metrics.horizontalAdvance(u'0'));
    }
}

} // namespace
} // namespace korvanta
