#pragma once

#include "model/FolderAccess.h"

#include <QHash>
#include <QMutex>
#include <QSet>

namespace korvanta {

// Folder access without a file system that counts every start and stop, so a test can prove that each
// granted access was stopped exactly once. A bookmark is the folder's path behind a prefix. Thread-safe,
// like the access it stands in for.
class CountingFolderAccess : public FolderAccess {
public:
    // What the test arranges; set these before the code under test runs.
    QSet<QString> refused;        // startAccess says no
    QSet<QString> unbookmarkable; // makeBookmark fails
    QSet<QString> missing;        // their bookmarks no longer resolve
    QSet<QString> stale;          // their bookmarks resolve as stale

    std::optional<QByteArray> makeBookmark(const QString &folder) const override;
    std::optional<ResolvedBookmark> resolveBookmark(const QByteArray &bookmark) const override;
    bool startAccess(const QString &location) override;
    void stopAccess(const QString &location) override;

    // Locations whose access is started and not yet stopped (a location started twice is listed twice).
    QStringList openAccesses() const;
    // Stops of a location with no access open: a stop too many, or of an access that was refused.
    int unmatchedStops() const;
    bool isBalanced() const { return openAccesses().isEmpty() && unmatchedStops() == 0; }
    int startCount() const;

private:
    mutable QMutex mutex_;
    QHash<QString, int> open_;
    int unmatchedStops_ = 0;
    int startCount_ = 0;
};

} // namespace korvanta
