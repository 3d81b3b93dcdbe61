#include "app/AppOptions.h"

#include "core/RawTextTable.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <cmath>
#include <cstdlib>

namespace korvanta {
namespace {

std::optional<int> countFromOne(const QString &text) {
    bool isNumber = false;
    const int n = text.toInt(&isNumber);
    if (!isNumber || n < 1) return std::nullopt;
    return n;
}

std::optional<double> finiteNumber(const QString &text) {
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<ClosedRange> zoomRangeOf(const QString &text) {
    const QStringList bounds = text.split(QLatin1Char(':'));
    if (bounds.size() != 2) return std::nullopt;
    const auto from = finiteNumber(bounds[0]);
    const auto to = finiteNumber(bounds[1]);
    if (!from || !to || *from >= *to) return std::nullopt;
    return ClosedRange{*from, *to};
}

std::optional<ZoomToggle> zoomButtonNamed(const QString &name) {
    static constexpr RawTextTable<ZoomToggle, 4> names{{{
        {ZoomToggle::all, "all"},
        {ZoomToggle::freefallAndCanopy, "ffcanopy"},
        {ZoomToggle::freefall, "freefall"},
        {ZoomToggle::canopy, "canopy"},
    }}};
    return names.find(name.toStdString());
}

std::optional<OverviewMode> overviewModeNamed(const QString &name) {
    return overviewModeFromRawText(name.toStdString());
}

// Menu texts of data and distance series, comma-separated; empty for none.
std::optional<ChartSeries> chartSeriesOf(const QString &text) {
    ChartSeries chosen;
    for (const QString &name : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const std::string raw = name.trimmed().toStdString();
        if (const auto series = dataSeriesFromRawText(raw))
            chosen.series.insert(*series);
        else if (const auto distance = distanceSeriesFromRawText(raw))
            chosen.distanceSeries.insert(*distance);
        else
            return std::nullopt;
    }
    return chosen;
}

std::optional<QSize> sizeOf(const QString &text) {
    static const QRegularExpression pattern(QStringLiteral("^([1-9][0-9]{1,4})x([1-9][0-9]{1,4})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

// The option's value read by `read` into `field` when the option is given; false, with `error` set to
// `complaint`, when it cannot be read.
template <typename T, typename Read>
bool readValue(const QCommandLineParser &parser, const QCommandLineOption &option, Read read,
               std::optional<T> &field, const char *complaint, QString *error) {
    if (!parser.isSet(option)) return true;
    field = read(parser.value(option));
    if (field) return true;
    *error = QString::fromUtf8(complaint);
    return false;
}

// Every option of the app, with the help and version options that Qt programs have.
struct CommandLine {
    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption open{QStringLiteral("open"), QStringLiteral("Open FOLDER as the main folder."),
                                  QStringLiteral("FOLDER")};
    const QCommandLineOption companion{QStringLiteral("companion"),
                                       QStringLiteral("Add FOLDER as a companion's folder."),
                                       QStringLiteral("FOLDER")};
    const QCommandLineOption select{QStringLiteral("select"),
                                    QStringLiteral("Choose the Nth jump once the list is in."),
                                    QStringLiteral("N")};
    const QCommandLineOption screenshot{QStringLiteral("screenshot"),
                                        QStringLiteral("Save the window as PNG once loaded, then quit."),
                                        QStringLiteral("PNG")};
    const QCommandLineOption size{QStringLiteral("size"), QStringLiteral("Window size."),
                                  QStringLiteral("WxH")};
    const QCommandLineOption timings{
        QStringLiteral("timings"),
        QStringLiteral("Print the times to the first frame and the jump list, then quit.")};
    const QCommandLineOption hover{QStringLiteral("hover"),
                                   QStringLiteral("Hover the loaded jump at SECONDS."),
                                   QStringLiteral("SECONDS")};
    const QCommandLineOption zoom{QStringLiteral("zoom"),
                                  QStringLiteral("Zoom the loaded jump to FROM:TO seconds."),
                                  QStringLiteral("FROM:TO")};
    const QCommandLineOption zoomMode{QStringLiteral("zoom-mode"),
                                      QStringLiteral("Zoom the loaded jump as a toolbar button does."),
                                      QStringLiteral("freefall|canopy|all|ffcanopy")};
    const QCommandLineOption series{QStringLiteral("series"),
                                    QStringLiteral("Show the chart rows of these series, comma-separated."),
                                    QStringLiteral("NAMES")};
    const QCommandLineOption hideTrack{QStringLiteral("hide-track"),
                                       QStringLiteral("Hide the Nth track of the loaded jump."),
                                       QStringLiteral("N")};
    const QCommandLineOption overviewMode{QStringLiteral("overview-mode"),
                                          QStringLiteral("Show the overview in MODE."),
                                          QStringLiteral("Heatmap|Stats")};

    CommandLine() {
        parser.setApplicationDescription(
            QStringLiteral("Shows the jumps of a folder of FlySight track files."));
        parser.addOptions({open, companion, select, screenshot, size, timings, series, hover, zoom, zoomMode,
                           hideTrack, overviewMode});
    }
};

} // namespace

bool asksForHelpOrVersion(const QStringList &arguments) {
    CommandLine commandLine;
    // A mistake beside them does not matter here: the answer reports it, as Qt's parser does.
    commandLine.parser.parse(arguments);
    return commandLine.parser.isSet(commandLine.help) ||
           commandLine.parser.isSet(QStringLiteral("help-all")) ||
           commandLine.parser.isSet(commandLine.version);
}

void answerHelpOrVersion(const QCoreApplication &application) {
    CommandLine commandLine;
    commandLine.parser.process(application);
    // Reached only when the arguments ask for neither.
    std::exit(EXIT_FAILURE);
}

std::optional<AppOptions> parseAppOptions(const QStringList &arguments, QString *error) {
    CommandLine commandLine;
    const QCommandLineParser &parser = commandLine.parser;
    if (!commandLine.parser.parse(arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        *error = QStringLiteral("Unexpected argument: ") + parser.positionalArguments().front();
        return std::nullopt;
    }
    if (parser.isSet(commandLine.zoom) && parser.isSet(commandLine.zoomMode)) {
        *error = QStringLiteral("--zoom and --zoom-mode exclude each other");
        return std::nullopt;
    }

    AppOptions options;
    options.mainFolder = parser.value(commandLine.open);
    options.companions = parser.values(commandLine.companion);
    options.screenshot = parser.value(commandLine.screenshot);
    options.printTimings = parser.isSet(commandLine.timings);
    const bool isRead =
        readValue(parser, commandLine.select, countFromOne, options.select, "--select needs a number from 1",
                  error) &&
        readValue(parser, commandLine.size, sizeOf, options.size, "--size needs WIDTHxHEIGHT, e.g. 1200x700",
                  error) &&
        readValue(parser, commandLine.series, chartSeriesOf, options.chartSeries,
                  "--series needs menu names of series, e.g. \"Elevation,Total Distance\"", error) &&
        readValue(parser, commandLine.hover, finiteNumber, options.hoverSeconds,
                  "--hover needs a number of seconds", error) &&
        readValue(parser, commandLine.zoom, zoomRangeOf, options.zoomRange,
                  "--zoom needs FROM:TO seconds, FROM < TO", error) &&
        readValue(parser, commandLine.zoomMode, zoomButtonNamed, options.zoomButton,
                  "--zoom-mode needs freefall, canopy, all or ffcanopy", error) &&
        readValue(parser, commandLine.hideTrack, countFromOne, options.hiddenTrack,
                  "--hide-track needs a number from 1", error) &&
        readValue(parser, commandLine.overviewMode, overviewModeNamed, options.overviewMode,
                  "--overview-mode needs Heatmap or Stats", error);
    if (!isRead) return std::nullopt;
    return options;
}

StartKind startKindOf(const AppOptions &options) {
    if (!options.screenshot.isEmpty() || options.printTimings) return StartKind::scripted;
    const bool hasWork = !options.mainFolder.isEmpty() || !options.companions.isEmpty() || options.select ||
                         options.chartSeries || options.hoverSeconds || options.zoomRange ||
                         options.zoomButton || options.hiddenTrack || options.overviewMode;
    return hasWork ? StartKind::withOptions : StartKind::asUsual;
}

} // namespace korvanta
