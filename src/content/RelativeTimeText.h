#pragma once

#include "track/Instant.h"

#include <QString>
#include <QTimeZone>

namespace korvanta {

// How long ago `when` was (or how soon it comes) seen from `now`, in the largest whole calendar unit
// with abbreviated unit names: "now", "45 sec. ago", "5 min. ago", "in 3 hr.", "1 day ago", "2 wk. ago",
// "4 mo. ago", "in 1 yr.". Days, months and years are counted in `zone`'s calendar, so a day that a
// daylight-saving change shortens to 23 hours is still "1 day". Parts are truncated, never rounded up.
QString relativeTimeText(Instant when, Instant now, const QTimeZone &zone);

} // namespace korvanta
