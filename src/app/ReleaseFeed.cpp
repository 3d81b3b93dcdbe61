#include "app/ReleaseFeed.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace korvanta {

std::optional<ReleaseFeed> parseReleaseFeed(const QByteArray &json) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject()) return std::nullopt;
    const QJsonObject feed = document.object();

    const QJsonValue versionValue = feed.value(QLatin1StringView("version"));
    const QJsonValue notesValue = feed.value(QLatin1StringView("releaseNotes"));
    if (!versionValue.isString() || !notesValue.isString()) return std::nullopt;

    const std::optional<DottedVersion> version = DottedVersion::parse(versionValue.toString().toStdString());
    const QUrl releaseNotes(notesValue.toString(), QUrl::StrictMode);
    if (!version || !releaseNotes.isValid() || releaseNotes.scheme() != u"https" ||
        releaseNotes.host().isEmpty())
        return std::nullopt;
    return ReleaseFeed{*version, releaseNotes};
}

} // namespace korvanta
