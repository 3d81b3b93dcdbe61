#include "content/DateTexts.h"

#include <QList>
#include <algorithm>
#include <utility>

namespace korvanta {

namespace {

// One piece of a Qt date format: a field such as "MMMM" or "yyyy", or literal text (quotes kept as written).
struct FormatPiece {
    QString text;
    bool isField = false;
};

bool isDateFieldLetter(QChar c) {
    return c == u'd' || c == u'M' || c == u'y';
}

QList<FormatPiece> splitFormat(const QString &format) {
    QList<FormatPiece> pieces;
    auto appendLiteral = [&pieces](QStringView text) {
        if (pieces.isEmpty() || pieces.last().isField) pieces.append({QString(), false});
        pieces.last().text += text;
    };
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format[i];
        qsizetype end = i + 1;
        if (c == u'\'') {
            // Quoted literal up to the closing quote; "''" inside stays part of it.
            while (end < format.size() && format[end] != u'\'') ++end;
            end = std::min(end + 1, format.size());
            appendLiteral(QStringView(format).sliced(i, end - i));
        } else if (isDateFieldLetter(c)) {
            while (end < format.size() && format[end] == c) ++end;
            pieces.append({format.sliced(i, end - i), true});
        } else {
            appendLiteral(QStringView(format).sliced(i, 1));
        }
        i = end;
    }
    return pieces;
}

bool isWeekdaySeparator(QChar c) {
    return c == u' ' || c == u',' || c == u'\u060C';
} // Arabic comma too

// Drops the weekday field and the comma and spaces that tie it to its neighbour.
void removeWeekday(QList<FormatPiece> &pieces) {
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const FormatPiece &piece = pieces[i];
        if (!piece.isField || !piece.text.startsWith(u"ddd")) continue;
        const bool isFirst = i == 0;
        pieces.removeAt(i);
        if (isFirst && !pieces.isEmpty() && !pieces.first().isField) {
            QString &next = pieces.first().text;
            while (!next.isEmpty() && isWeekdaySeparator(next.front())) next.remove(0, 1);
        } else if (!isFirst && !pieces[i - 1].isField) {
            QString &previous = pieces[i - 1].text;
            while (!previous.isEmpty() && isWeekdaySeparator(previous.back())) previous.chop(1);
        }
        return;
    }
}

bool hasField(const QList<FormatPiece> &pieces, QChar letter) {
    return std::any_of(pieces.begin(), pieces.end(),
                       [letter](const FormatPiece &p) { return p.isField && p.text.front() == letter; });
}

} // namespace

QString mediumDateFormat(const QLocale &locale) {
    QList<FormatPiece> pieces = splitFormat(locale.dateFormat(QLocale::LongFormat));
    removeWeekday(pieces);
    if (!hasField(pieces, u'd') || !hasField(pieces, u'M') || !hasField(pieces, u'y'))
        return locale.dateFormat(QLocale::ShortFormat);
    QString format;
    for (const FormatPiece &piece : std::as_const(pieces))
        format += piece.isField && piece.text == u"MMMM" ? QStringLiteral("MMM") : piece.text;
    return format;
}

QDateTime dateTimeIn(Instant instant, const QTimeZone &zone) {
    // Round towards the earlier millisecond so that an instant before 1970 stays on its own day.
    std::int64_t milliseconds = instant.microseconds / 1000;
    if (instant.microseconds % 1000 < 0) --milliseconds;
    return QDateTime::fromMSecsSinceEpoch(milliseconds, zone);
}

DateTexts::DateTexts(QLocale locale, QTimeZone zone)
    : locale_(std::move(locale))
    , zone_(std::move(zone))
    , dateFormat_(mediumDateFormat(locale_))
    , dateTimeFormat_(dateFormat_ + QStringLiteral(", ") + locale_.timeFormat(QLocale::ShortFormat)) {}

QDate DateTexts::day(Instant instant) const {
    return dateTimeIn(instant, zone_).date();
}

QString DateTexts::mediumDate(QDate day) const {
    return locale_.toString(day, dateFormat_);
}

QString DateTexts::mediumDateTime(Instant instant) const {
    return locale_.toString(dateTimeIn(instant, zone_), dateTimeFormat_);
}

} // namespace korvanta
