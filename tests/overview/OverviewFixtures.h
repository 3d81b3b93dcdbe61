#pragma once

#include "QtPrinters.h"
#include "content/Instants.h"
#include "content/JumpGroups.h"
#include "core/JumpGroup.h"
#include "overview/DatedGroup.h"
#include "overview/OverviewCalendar.h"
#include "overview/OverviewStatistics.h"

#include <QDate>
#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const QDate &date, std::ostream *os) {
    *os << date.toString(Qt::ISODate).toStdString();
}

namespace korvanta::testing {

// A calendar in the fixed zone five hours behind UTC, so that no test depends on the tz database.
inline OverviewCalendar fixedCalendar(Qt::DayOfWeek firstWeekday = Qt::Monday) {
    return OverviewCalendar(fixedZone(), firstWeekday);
}

// A group dated at noon of the day in the fixed zone, named after the day.
inline JumpGroup groupOn(QDate day, int hour = 12, int minute = 0) {
    return groupOf(day.toString(Qt::ISODate).toStdString() + "-" + std::to_string(hour) +
                       std::to_string(minute),
                   at(day.year(), day.month(), day.day(), hour, minute, fixedZone()));
}

inline std::vector<JumpGroup> groupsOn(const std::vector<QDate> &days) {
    std::vector<JumpGroup> groups;
    for (QDate day : days) groups.push_back(groupOn(day));
    return groups;
}

inline std::vector<std::string> namesOf(const std::vector<JumpGroup> &groups) {
    std::vector<std::string> names;
    for (const JumpGroup &group : groups) names.push_back(group.primaryEntry.name);
    return names;
}

} // namespace korvanta::testing
