#pragma once

#include "core/Color.h"
#include "core/JumpGroup.h"
#include "core/JumpTrack.h"
#include "core/Jumper.h"
#include "track/FlySightRecords.h"
#include "track/Instant.h"
#include "track/JumpFileEntry.h"
#include "track/Uuid.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace korvanta {

// How the model's values reach QML: ids as their UUID text, colours as "#RRGGBB" (or "#AARRGGBB" when not
// opaque), instants as UTC date-times, records as maps of their fields, and a missing optional as undefined.

QString idText(const Uuid &id);
// The UUID of an 8-4-4-4-12 hexadecimal text, in either case; none for any other text.
std::optional<Uuid> uuidFromText(const QString &text);

QString colorText(Color color);

QDateTime dateTimeOf(Instant instant);        // to the millisecond
Instant instantOf(const QDateTime &dateTime); // of a valid date-time

QVariant dateForm(const std::optional<Instant> &instant);
QVariantMap coordinateForm(Coordinate coordinate);
QVariantMap jumperForm(const Jumper &jumper);
QVariantMap fileEntryForm(const JumpFileEntry &entry);
QVariantMap jumpGroupForm(const JumpGroup &group);
QVariantMap trackForm(const JumpTrack &track, bool isPrimary);

} // namespace korvanta
