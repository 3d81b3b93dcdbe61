#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace korvanta {

// The look every page shares: light or dark after the application palette, the text colours of four
// strengths, the named colours in their light or dark variant, and the text styles. Everything follows
// a change of the application's palette or font at once.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool isDark READ isDark NOTIFY changed)

    // Text and symbol colours, strongest first: the palette's text colour, then it at falling opacities.
    Q_PROPERTY(QColor primary READ primary NOTIFY changed)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY changed)
    Q_PROPERTY(QColor tertiary READ tertiary NOTIFY changed)
    Q_PROPERTY(QColor quaternary READ quaternary NOTIFY changed)

    Q_PROPERTY(QColor blue READ blue NOTIFY changed)
    Q_PROPERTY(QColor green READ green NOTIFY changed)
    Q_PROPERTY(QColor red READ red NOTIFY changed)
    Q_PROPERTY(QColor purple READ purple NOTIFY changed)
    Q_PROPERTY(QColor orange READ orange NOTIFY changed)
    Q_PROPERTY(QColor teal READ teal NOTIFY changed)
    Q_PROPERTY(QColor yellow READ yellow NOTIFY changed)
    Q_PROPERTY(QColor cyan READ cyan NOTIFY changed)
    Q_PROPERTY(QColor pink READ pink NOTIFY changed)
    Q_PROPERTY(QColor mint READ mint NOTIFY changed)
    Q_PROPERTY(QColor indigo READ indigo NOTIFY changed)
    // The primary jumper's chart colour: white on a dark window, a faint grey on a light one.
    Q_PROPERTY(QColor chartPrimary READ chartPrimary NOTIFY changed)

    // Text styles, sized from the application font (which is the body style).
    Q_PROPERTY(QFont title READ title NOTIFY changed)
    Q_PROPERTY(QFont headline READ headline NOTIFY changed)
    Q_PROPERTY(QFont body READ body NOTIFY changed)
    Q_PROPERTY(QFont subheadline READ subheadline NOTIFY changed)
    Q_PROPERTY(QFont caption READ caption NOTIFY changed)
    Q_PROPERTY(QFont caption2 READ caption2 NOTIFY changed)

    // The widest that the lines of the views standing in for content (welcome, nothing to show) run, so
    // that a sentence breaks into short lines in a wide window.
    Q_PROPERTY(int explanationWidth READ explanationWidth CONSTANT)

public:
    explicit Theme(QObject *parent = nullptr);

    bool isDark() const;

    QColor primary() const;
    QColor secondary() const;
    QColor tertiary() const;
    QColor quaternary() const;

    QColor blue() const { return named(0x007AFF, 0x0A84FF); }
    QColor green() const { return named(0x34C759, 0x30D158); }
    QColor red() const { return named(0xFF3B30, 0xFF453A); }
    QColor purple() const { return named(0xAF52DE, 0xBF5AF2); }
    QColor orange() const { return named(0xFF9500, 0xFF9F0A); }
    QColor teal() const { return named(0x30B0C7, 0x40C8E0); }
    QColor yellow() const { return named(0xFFCC00, 0xFFD60A); }
    QColor cyan() const { return named(0x32ADE6, 0x64D2FF); }
    QColor pink() const { return named(0xFF2D55, 0xFF375F); }
    QColor mint() const { return named(0x00C7BE, 0x63E6E2); }
    QColor indigo() const { return named(0x5856D6, 0x5E5CE6); }
    QColor chartPrimary() const;

    QFont title() const { return scaled(1.6, QFont::DemiBold); }
    QFont headline() const { return scaled(1.0, QFont::DemiBold); }
    QFont body() const { return scaled(1.0, QFont::Normal); }
    QFont subheadline() const { return scaled(0.9, QFont::Normal); }
    // The desktop's caption is 10 points beside a body of 13; at 0.82 a statistics bar no longer held its
    // one line beside the sidebar at the window's first size.
    QFont caption() const { return scaled(10.0 / 13.0, QFont::Normal); }
    QFont caption2() const { return scaled(0.75, QFont::Normal); }

    int explanationWidth() const { return 360; }

    // The font with digits of one width, so that changing figures do not shift the text beside them:
    // the font itself when its digits already share one width (most sans fonts), else the system's fixed
    // font at the same size and weight.
    Q_INVOKABLE QFont monospacedDigits(const QFont &font) const;

    // The address of one of our icons by its file name without ".svg", e.g. "folder-plus".
    Q_INVOKABLE QUrl icon(const QString &name) const;

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QColor named(QRgb light, QRgb dark) const { return QColor::fromRgb(isDark() ? dark : light); }
    QColor text(float lightOpacity, float darkOpacity) const;
    QFont scaled(double factor, QFont::Weight weight) const;
};

} // namespace korvanta
