#pragma once

#include "track/Instant.h"

#include <QLocale>
#include <QString>
#include <QTimeZone>

namespace korvanta {

// How long ago `when` was (or how soon it comes) seen from `now`, in the largest whole calendar unit,
// worded by ICU in `locale`'s short style and always with the count: "45 sec. ago", "in 3 hr.",
// "1 day ago" (never "yesterday"), "2 wk. ago", "vor 4 Monaten", and "now" ("jetzt") for the same
// instant. Days, months and years are counted in `zone`'s calendar, so a day that a daylight-saving
// change shortens to 23 hours is still "1 day". Parts are truncated, never rounded up.
QString relativeTimeText(Instant when, Instant now, const QTimeZone &zone, const QLocale &locale);

} // namespace korvanta
