#pragma once

#include "core/JumpGroup.h"
#include "track/Instant.h"

#include <QDate>

namespace korvanta {

// A jump group that has a jump date, with the calendar day of that date worked out once, since most
// figures count days.
struct DatedGroup {
    const JumpGroup *group = nullptr; // in the jump list it was taken from, which outlives it
    Instant date;
    QDate day;
};

} // namespace korvanta
