#pragma once

#include "content/DateTexts.h"
#include "core/Color.h"
#include "core/JumpGroup.h"
#include "core/Jumper.h"
#include "track/Instant.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace korvanta {

// What one sidebar row shows.
struct JumpGroupRowContent {
    // The jump's date and time; the primary file's name when the jump has no date.
    QString title;
    // The caption line's texts in order: name, "·", relative time, and a closing "·" when dots follow.
    // Empty for a jump without a date, which has no caption line.
    QStringList captionParts;
    // One colour per companion file whose jumper is still loaded, in the group's order; a file whose
    // jumper was removed draws no dot.
    std::vector<Color> companionDots;

    friend bool operator==(const JumpGroupRowContent &, const JumpGroupRowContent &) = default;
};

JumpGroupRowContent jumpGroupRowContent(const JumpGroup &group, const std::vector<Jumper> &jumpers,
                                        Instant now, const DateTexts &texts);

} // namespace korvanta
