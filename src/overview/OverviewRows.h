#pragma once

#include "core/JumpGroup.h"
#include "overview/MonthlyStats.h"
#include "track/Instant.h"

#include <QLocale>
#include <QString>
#include <functional>
#include <vector>

namespace korvanta {

// One row of a jump-list card: the jump's date and time (its list name when it has no date) beside the
// list name.
struct JumpListRow {
    QString groupID;
    QString title;
    QString name;

    friend bool operator==(const JumpListRow &, const JumpListRow &) = default;
};

// One row of the monthly statistics: "December 2026", "9 jumps", "2.1/wk".
struct MonthStatRow {
    QString month;
    QString jumps;
    QString perWeek;

    friend bool operator==(const MonthStatRow &, const MonthStatRow &) = default;
};

std::vector<JumpListRow> jumpListRows(const std::vector<JumpGroup> &groups,
                                      const std::function<QString(Instant)> &dateTimeText);

std::vector<MonthStatRow> monthStatRows(const std::vector<MonthStat> &stats, const QLocale &locale);

// As many columns of at least `minimumWidth` as fit in `width` with `spacing` between them; one at least.
int adaptiveColumnCount(double width, double minimumWidth, double spacing);

} // namespace korvanta
