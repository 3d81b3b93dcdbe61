#pragma once

#include "content/DateTexts.h"
#include "content/JumpGroupRowContent.h"
#include "core/JumpGroup.h"
#include "core/Jumper.h"
#include "track/Instant.h"

#include <QString>
#include <optional>
#include <vector>

namespace korvanta {

// One line of the sidebar list, top to bottom: the "Overview" entry, the "Filtered Day" header with its
// button while a day filter is set, then each day's header followed by its jumps.
struct SidebarRow {
    enum class Kind { overview, sectionHeader, filteredDayButton, jump };

    Kind kind = Kind::overview;
    QString title;                  // the entry's text, the header's title or the button's label
    std::optional<JumpGroup> group; // the jump of a jump row
    JumpGroupRowContent content;    // what a jump row shows
};

// What a row stays through a rebuild of the list: the entry, the header of its day or the jump of its
// user's file (a jump group is new at every rebuild).
QString sidebarRowKey(const SidebarRow &row);

// Empty without jump groups: no "Overview" entry either.
std::vector<SidebarRow> sidebarRows(const std::vector<JumpGroup> &groups, std::optional<Instant> selectedDay,
                                    const std::vector<Jumper> &jumpers, Instant now, const DateTexts &texts);

} // namespace korvanta
