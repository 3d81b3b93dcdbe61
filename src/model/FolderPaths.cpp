#include "model/FolderPaths.h"

#include <QDir>
#include <QFileInfo>

namespace korvanta {

QString lastPathComponent(const QString &folder) {
    QString path = folder;
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0 || path.size() == 1) return path;
    return path.mid(slash + 1);
}

QString standardizedPath(const QString &folder) {
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

} // namespace korvanta
