#include "fakes/CountingFolderAccess.h"

#include <QMutexLocker>

namespace korvanta {

namespace {

const QByteArray bookmarkPrefix = "fake-bookmark:";

} // namespace

std::optional<QByteArray> CountingFolderAccess::makeBookmark(const QString &folder) const {
    if (unbookmarkable.contains(folder)) return std::nullopt;
    return bookmarkPrefix + folder.toUtf8();
}

std::optional<ResolvedBookmark> CountingFolderAccess::resolveBookmark(const QByteArray &bookmark) const {
    if (!bookmark.startsWith(bookmarkPrefix)) return std::nullopt;
    const QString folder = QString::fromUtf8(bookmark.mid(bookmarkPrefix.size()));
    if (missing.contains(folder)) return std::nullopt;
    return ResolvedBookmark{folder, stale.contains(folder)};
}

bool CountingFolderAccess::startAccess(const QString &location) {
    if (refused.contains(location)) return false;
    const QMutexLocker lock(&mutex_);
    ++open_[location];
    ++startCount_;
    return true;
}

void CountingFolderAccess::stopAccess(const QString &location) {
    const QMutexLocker lock(&mutex_);
    auto entry = open_.find(location);
    if (entry == open_.end()) {
        ++unmatchedStops_;
        return;
    }
    if (--entry.value() == 0) open_.erase(entry);
}

QStringList CountingFolderAccess::openAccesses() const {
    const QMutexLocker lock(&mutex_);
    QStringList locations;
    for (auto entry = open_.begin(); entry != open_.end(); ++entry)
        for (int i = 0; i < entry.value(); ++i) locations.append(entry.key());
    locations.sort();
    return locations;
}

int CountingFolderAccess::unmatchedStops() const {
    const QMutexLocker lock(&mutex_);
    return unmatchedStops_;
}

int CountingFolderAccess::startCount() const {
    const QMutexLocker lock(&mutex_);
    return startCount_;
}

} // namespace korvanta
