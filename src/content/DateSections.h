#pragma once

#include "content/DateTexts.h"
#include "core/JumpGroup.h"
#include "track/Instant.h"

#include <QString>
#include <optional>
#include <vector>

namespace korvanta {

// One day of the sidebar's jump list.
struct DateSection {
    QString date;                  // the key: the day as a medium date, or "Unknown Date"
    QString label;                 // the title shown; always the key
    std::vector<JumpGroup> groups; // in the order of the jump list

    friend bool operator==(const DateSection &, const DateSection &) = default;
};

// The jump list cut into days, the latest day first and "Unknown Date" last; days are those of `texts`'
// time zone. With `selectedDay` set only the groups dated on that day remain, so undated ones drop out.
std::vector<DateSection> dateSections(const std::vector<JumpGroup> &groups,
                                      std::optional<Instant> selectedDay, const DateTexts &texts);

} // namespace korvanta
