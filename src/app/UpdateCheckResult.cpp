#include "app/UpdateCheckResult.h"

#include "app/ReleaseFeed.h"

#include <utility>

namespace korvanta {

namespace {

QString versionText(const DottedVersion &version) {
    return QString::fromStdString(version.toString());
}

} // namespace

UpdateCheckResult UpdateCheckResult::upToDate(const DottedVersion &current) {
    return {Outcome::upToDate, QStringLiteral("You're up to date"),
            QStringLiteral("Korvanta %1 is the newest version available.").arg(versionText(current)), QUrl()};
}

UpdateCheckResult UpdateCheckResult::updateAvailable(const DottedVersion &latest,
                                                     const DottedVersion &current, QUrl releaseNotes) {
    return {Outcome::updateAvailable, QStringLiteral("A New Version of Korvanta Is Available"),
            QStringLiteral("Korvanta %1 is available; you have %2. Its page tells what is new and how to "
                           "install it.")
                .arg(versionText(latest), versionText(current)),
            std::move(releaseNotes)};
}

UpdateCheckResult UpdateCheckResult::failed(const QString &reason) {
    return {Outcome::failed, QStringLiteral("Unable to Check for Updates"), reason, QUrl()};
}

UpdateCheckResult UpdateCheckResult::unreadableFeed() {
    return failed(QStringLiteral("The update server sent a release feed that could not be read."));
}

UpdateCheckResult updateCheckResult(const QByteArray &feedText, const DottedVersion &current) {
    const std::optional<ReleaseFeed> feed = parseReleaseFeed(feedText);
    if (!feed) return UpdateCheckResult::unreadableFeed();
    if (feed->version > current)
        return UpdateCheckResult::updateAvailable(feed->version, current, feed->releaseNotes);
    return UpdateCheckResult::upToDate(current);
}

} // namespace korvanta
