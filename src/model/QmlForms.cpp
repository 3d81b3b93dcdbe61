#include "model/QmlForms.h"

#include <QVariantList>
#include <charconv>
#include <string>

namespace korvanta {

namespace {

QString textOf(const std::string &text) {
    return QString::fromStdString(text);
}

std::optional<std::uint64_t> hexWord(std::string_view digits) {
    std::uint64_t word = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), word, 16);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return word;
}

} // namespace

QString idText(const Uuid &id) {
    return textOf(id.toString());
}

std::optional<Uuid> uuidFromText(const QString &text) {
    if (text.size() != 36) return std::nullopt;
    std::string digits;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool isHyphenPlace = i == 8 || i == 13 || i == 18 || i == 23;
        if (isHyphenPlace != (c == QLatin1Char('-'))) return std::nullopt;
        if (isHyphenPlace) continue;
        if (!c.isDigit() && !QStringView(u"abcdefABCDEF").contains(c)) return std::nullopt;
        digits.push_back(static_cast<char>(c.unicode()));
    }
    const auto high = hexWord(std::string_view(digits).substr(0, 16));
    const auto low = hexWord(std::string_view(digits).substr(16));
    if (!high || !low) return std::nullopt;
    return Uuid{*high, *low};
}

QString colorText(Color color) {
    const auto hex = [](std::uint8_t channel) {
        return QStringLiteral("%1").arg(channel, 2, 16, QLatin1Char('0'));
    };
    QString text = QStringLiteral("#");
    if (color.alpha != 255) text += hex(color.alpha);
    text += hex(color.red) + hex(color.green) + hex(color.blue);
    return text.toUpper();
}

QDateTime dateTimeOf(Instant instant) {
    // Rounded towards the past, so that an instant before 1970 keeps its millisecond.
    const std::int64_t micros = instant.microseconds;
    const std::int64_t millis = micros / 1000 - (micros % 1000 < 0 ? 1 : 0);
    return QDateTime::fromMSecsSinceEpoch(millis, Qt::UTC);
}

Instant instantOf(const QDateTime &dateTime) {
    return Instant{dateTime.toMSecsSinceEpoch() * 1000};
}

QVariant dateForm(const std::optional<Instant> &instant) {
    return instant ? QVariant(dateTimeOf(*instant)) : QVariant();
}

QVariantMap coordinateForm(Coordinate coordinate) {
    return {{QStringLiteral("latitude"), coordinate.latitude},
            {QStringLiteral("longitude"), coordinate.longitude}};
}

QVariantMap jumperForm(const Jumper &jumper) {
    return {{QStringLiteral("id"), idText(jumper.id)},
            {QStringLiteral("name"), textOf(jumper.name)},
            {QStringLiteral("directoryURL"), textOf(jumper.directoryURL)},
            {QStringLiteral("color"), colorText(jumper.color)}};
}

QVariantMap fileEntryForm(const JumpFileEntry &entry) {
    return {{QStringLiteral("id"), textOf(entry.url)},
            {QStringLiteral("url"), textOf(entry.url)},
            {QStringLiteral("name"), textOf(entry.name)},
            {QStringLiteral("jumpDate"), dateForm(entry.jumpDate)},
            {QStringLiteral("freefallDate"), dateForm(entry.freefallDate)},
            {QStringLiteral("jumperID"), idText(entry.jumperID)}};
}

QVariantMap jumpGroupForm(const JumpGroup &group) {
    QVariantList companions;
    for (const JumpFileEntry &entry : group.companionEntries) companions.append(fileEntryForm(entry));
    return {{QStringLiteral("id"), idText(group.id)},
            {QStringLiteral("primaryEntry"), fileEntryForm(group.primaryEntry)},
            {QStringLiteral("companionEntries"), companions},
            {QStringLiteral("jumpDate"), dateForm(group.jumpDate)}};
}

QVariantMap trackForm(const JumpTrack &track, bool isPrimary) {
    return {{QStringLiteral("id"), idText(track.id())},
            {QStringLiteral("jumperName"), textOf(track.jumperName())},
            {QStringLiteral("jumperColor"), colorText(track.jumperColor())},
            {QStringLiteral("isPrimary"), isPrimary}};
}

} // namespace korvanta
