#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace korvanta {

struct ResolvedBookmark {
    QString folder;
    // The path now names another folder than the one bookmarked: the bookmark should be made anew.
    bool isStale = false;
};

// Keeps the folders the user picked: a bookmark stores a folder across restarts, and access is held
// while a folder is loaded. Failures are values, never exceptions; callers skip what fails. Any thread
// may call it: the jump load starts and stops access around each file it reads.
class FolderAccess {
public:
    virtual ~FolderAccess() = default;

    virtual std::optional<QByteArray> makeBookmark(const QString &folder) const = 0;
    // None when the bytes are no bookmark or the folder is gone.
    virtual std::optional<ResolvedBookmark> resolveBookmark(const QByteArray &bookmark) const = 0;
    // Whether the location may be read; every granted access is stopped once, when its folder is dropped.
    virtual bool startAccess(const QString &location) = 0;
    virtual void stopAccess(const QString &location) = 0;
};

} // namespace korvanta
