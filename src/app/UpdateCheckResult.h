#pragma once

#include "app/DottedVersion.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace korvanta {

// What one update check found, with the texts of the dialog that tells the user.
struct UpdateCheckResult {
    Q_GADGET
    QML_VALUE_TYPE(updateCheckResult)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)
    Q_PROPERTY(QUrl releaseNotes MEMBER releaseNotes CONSTANT)

public:
    enum class Outcome { upToDate, updateAvailable, failed };

    Outcome outcome = Outcome::failed;
    QString title;
    QString message;
    QUrl releaseNotes; // the new version's page; empty unless one is available

    static UpdateCheckResult upToDate(const DottedVersion &current);
    static UpdateCheckResult updateAvailable(const DottedVersion &latest, const DottedVersion &current,
                                             QUrl releaseNotes);
    static UpdateCheckResult failed(const QString &reason);
    // The failure of a feed that is not a release feed.
    static UpdateCheckResult unreadableFeed();
};

// The result of a feed that was fetched: a newer version, none, or a feed that could not be read.
UpdateCheckResult updateCheckResult(const QByteArray &feedText, const DottedVersion &current);

} // namespace korvanta
