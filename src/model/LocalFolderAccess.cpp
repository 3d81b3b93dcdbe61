#include "model/LocalFolderAccess.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <sys/stat.h>
#include <unistd.h>

namespace korvanta {

namespace {

constexpr quint32 bookmarkMagic = 0x4B564246; // "KVBF"
constexpr quint16 bookmarkVersion = 1;

struct FolderIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    friend bool operator==(const FolderIdentity &, const FolderIdentity &) = default;
};

std::optional<FolderIdentity> folderIdentity(const QString &path) {
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return std::nullopt;
    return FolderIdentity{status.st_dev, status.st_ino};
}

QString cleanedAbsolutePath(const QString &folder) {
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

} // namespace

std::optional<QByteArray> LocalFolderAccess::makeBookmark(const QString &folder) const {
    const QString path = cleanedAbsolutePath(folder);
    const auto identity = folderIdentity(path);
    if (!identity) return std::nullopt;

    QByteArray bookmark;
    QDataStream stream(&bookmark, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_6_0);
    stream << bookmarkMagic << bookmarkVersion << path << identity->device << identity->inode;
    return bookmark;
}

std::optional<ResolvedBookmark> LocalFolderAccess::resolveBookmark(const QByteArray &bookmark) const {
    QDataStream stream(bookmark);
    stream.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint16 version = 0;
    stream >> magic >> version;
    if (stream.status() != QDataStream::Ok || magic != bookmarkMagic || version != bookmarkVersion)
        return std::nullopt;

    QString path;
    FolderIdentity stored;
    stream >> path >> stored.device >> stored.inode;
    if (stream.status() != QDataStream::Ok || !stream.atEnd() || !QDir::isAbsolutePath(path))
        return std::nullopt;

    const auto current = folderIdentity(path);
    if (!current) return std::nullopt;
    return ResolvedBookmark{path, *current != stored};
}

bool LocalFolderAccess::startAccess(const QString &location) {
    const QByteArray path = QFile::encodeName(location);
    struct stat status {};
    return stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           access(path.constData(), R_OK | X_OK) == 0;
}

} // namespace korvanta
