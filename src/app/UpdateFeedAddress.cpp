#include "app/UpdateFeedAddress.h"

#include "model/SettingsStore.h"

#include <QHostAddress>

namespace korvanta {

bool isAllowedFeedAddress(const QUrl &address) {
    if (!address.isValid() || address.host().isEmpty()) return false;
    if (address.scheme() == u"https") return true;
    if (address.scheme() != u"http") return false;
    // A name such as "localhost" could be resolved anywhere; only a literal loopback address counts.
    return QHostAddress(address.host()).isLoopback();
}

QUrl configuredFeedAddress(const SettingsStore &settings, const QUrl &builtInAddress) {
    const std::optional<QString> stored = settings.value(QStringLiteral("updateFeedAddress")).toText();
    return stored ? QUrl(*stored) : builtInAddress;
}

} // namespace korvanta
