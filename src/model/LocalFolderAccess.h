#pragma once

#include "model/FolderAccess.h"

namespace korvanta {

// Folders of the local file system, where a readable folder needs no permission to be held. A bookmark is
// a versioned record of the folder's cleaned absolute path and its identity (device and inode), so that a
// folder removed and made anew under the same path is told apart from the one the user picked.
class LocalFolderAccess : public FolderAccess {
public:
    std::optional<QByteArray> makeBookmark(const QString &folder) const override;
    std::optional<ResolvedBookmark> resolveBookmark(const QByteArray &bookmark) const override;
    // Granted when the location is a folder that may be listed and entered.
    bool startAccess(const QString &location) override;
    void stopAccess(const QString &) override {}
};

} // namespace korvanta
