#pragma once

#include "app/DottedVersion.h"

#include <QByteArray>
#include <QUrl>
#include <optional>

namespace korvanta {

// The release feed: a small JSON object naming the latest version and the page that describes it,
//   {"version": "1.2.0", "releaseNotes": "https://example.org/korvanta/1.2.0"}
// Other members are ignored.
struct ReleaseFeed {
    DottedVersion version;
    QUrl releaseNotes; // always an HTTPS address: the user's browser opens it
};

// None when the text is not such an object, the version is not a dotted version, or the page is not an
// HTTPS address.
std::optional<ReleaseFeed> parseReleaseFeed(const QByteArray &json);

} // namespace korvanta
