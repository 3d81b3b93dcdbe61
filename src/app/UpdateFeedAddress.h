#pragma once

#include <QUrl>

namespace korvanta {

// Whether the update check may fetch from this address: HTTPS anywhere, plain HTTP only on a loopback
// address (a feed served on the same machine, as in tests), nothing else.
bool isAllowedFeedAddress(const QUrl &address);

} // namespace korvanta
