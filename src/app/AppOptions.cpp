#include "app/AppOptions.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace korvanta {

std::optional<AppOptions> parseAppOptions(const QStringList &arguments, QString *error) {
    QCommandLineParser parser;
    const QCommandLineOption open(QStringLiteral("open"), QStringLiteral("Open FOLDER."),
                                  QStringLiteral("FOLDER"));
    const QCommandLineOption companion(
        QStringLiteral("companion"), QStringLiteral("Add FOLDER as a companion."), QStringLiteral("FOLDER"));
    const QCommandLineOption select(QStringLiteral("select"), QStringLiteral("Choose the Nth jump."),
                                    QStringLiteral("N"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save the window as PNG once loaded, then quit."),
                                        QStringLiteral("PNG"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Window size."),
                                  QStringLiteral("WxH"));
    const QCommandLineOption timings(QStringLiteral("timings"),
                                     QStringLiteral("Print the times to the first frame and the jump list."));
    parser.addOptions({open, companion, select, screenshot, size, timings});
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        *error = QStringLiteral("Unexpected argument: ") + parser.positionalArguments().front();
        return std::nullopt;
    }

    AppOptions options;
    options.mainFolder = parser.value(open);
    options.companions = parser.values(companion);
    options.screenshot = parser.value(screenshot);
    options.printTimings = parser.isSet(timings);
    if (parser.isSet(select)) {
        bool isNumber = false;
        const int n = parser.value(select).toInt(&isNumber);
        if (!isNumber || n < 1) {
            *error = QStringLiteral("--select needs a number from 1");
            return std::nullopt;
        }
        options.select = n;
    }
    if (parser.isSet(size)) {
        static const QRegularExpression pattern(QStringLiteral("^([1-9][0-9]{1,4})x([1-9][0-9]{1,4})$"));
        const QRegularExpressionMatch match = pattern.match(parser.value(size));
        if (!match.hasMatch()) {
            *error = QStringLiteral("--size needs WIDTHxHEIGHT, e.g. 1200x700");
            return std::nullopt;
        }
        options.size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    }
    return options;
}

} // namespace korvanta
