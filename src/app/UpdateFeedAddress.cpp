#include "app/UpdateFeedAddress.h"

#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>

namespace korvanta {

bool isAllowedFeedAddress(const QUrl &address) {
    if (!address.isValid() || address.host().isEmpty()) return false;
    if (address.scheme() == u"https") return true;
    if (address.scheme() != u"http") return false;
    // A name such as "localhost" could be resolved anywhere; only a literal loopback address counts.
    return QHostAddress(address.host()).isLoopback();
}

QUrl configuredFeedAddress(const QString &settingsFile, const QUrl &builtInAddress) {
    QFile file(settingsFile);
    if (!file.open(QIODevice::ReadOnly)) return builtInAddress;
    const QJsonValue stored = QJsonDocument::fromJson(file.readAll()).object().value(u"updateFeedAddress");
    return stored.isString() ? QUrl(stored.toString()) : builtInAddress;
}

} // namespace korvanta
