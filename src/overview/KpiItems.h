#pragma once

#include "overview/Streaks.h"
#include "track/Instant.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace korvanta {

// The figures of the six key-figure cards. All but the visible jumps are over the whole jump list.
struct KeyFigures {
    std::optional<Instant> lastJumpDate;
    int thisWeek = 0;
    int thisMonth = 0;
    Streaks streaks;
    int visibleJumps = 0;

    friend bool operator==(const KeyFigures &, const KeyFigures &) = default;
};

// One key-figure card.
struct KpiItem {
    QString title;
    QString value;

    friend bool operator==(const KpiItem &, const KpiItem &) = default;
};

// "Last Jump", "This Week", "This Month", "Current Streak", "Best Streak", "Visible Jumps", in that order.
// `dateTimeText` writes the last jump's date and time; "-" stands for no last jump.
std::array<KpiItem, 6> kpiItems(const KeyFigures &figures,
                                const std::function<QString(Instant)> &dateTimeText);

} // namespace korvanta
