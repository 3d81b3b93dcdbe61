#include "content/SidebarRows.h"

#include "content/DateSections.h"

namespace korvanta {

QString sidebarRowKey(const SidebarRow &row) {
    switch (row.kind) {
    case SidebarRow::Kind::overview:
        return QStringLiteral("overview");
    case SidebarRow::Kind::filteredDayButton:
        return QStringLiteral("filteredDayButton");
    case SidebarRow::Kind::sectionHeader:
        return QStringLiteral("header:") + row.title;
    case SidebarRow::Kind::jump:
        break;
    }
    return QStringLiteral("jump:") + QString::fromStdString(row.group->primaryEntry.url);
}

std::vector<SidebarRow> sidebarRows(const std::vector<JumpGroup> &groups, std::optional<Instant> selectedDay,
                                    const std::vector<Jumper> &jumpers, Instant now, const DateTexts &texts) {
    std::vector<SidebarRow> rows;
    if (groups.empty()) return rows;

    rows.push_back({SidebarRow::Kind::overview, QStringLiteral("Overview"), {}, {}});
    if (selectedDay) {
        rows.push_back({SidebarRow::Kind::sectionHeader, QStringLiteral("Filtered Day"), {}, {}});
        rows.push_back({SidebarRow::Kind::filteredDayButton,
                        QStringLiteral("Showing ") + texts.mediumDate(*selectedDay),
                        {},
                        {}});
    }
    for (const DateSection &section : dateSections(groups, selectedDay, texts)) {
        rows.push_back({SidebarRow::Kind::sectionHeader, section.label, {}, {}});
        for (const JumpGroup &group : section.groups)
            rows.push_back(
                {SidebarRow::Kind::jump, {}, group, jumpGroupRowContent(group, jumpers, now, texts)});
    }
    return rows;
}

} // namespace korvanta
