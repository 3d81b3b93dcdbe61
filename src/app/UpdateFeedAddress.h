#pragma once

#include <QString>
#include <QUrl>

namespace korvanta {

class SettingsStore;

// Whether the update check may fetch from this address: HTTPS anywhere, plain HTTP only on a loopback
// address (a feed served on the same machine, as in tests), nothing else.
bool isAllowedFeedAddress(const QUrl &address);

// The feed to read: the text under "updateFeedAddress" in the settings when it holds one, else the
// address the app was built with.
QUrl configuredFeedAddress(const SettingsStore &settings, const QUrl &builtInAddress);

} // namespace korvanta
