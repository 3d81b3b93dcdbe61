#include "overview/JumpLists.h"

#include <algorithm>
#include <limits>

namespace korvanta {

namespace {

constexpr std::size_t recentGroupCount = 3;

Instant sortKey(const JumpGroup &group) {
    return group.jumpDate.value_or(Instant{std::numeric_limits<std::int64_t>::min()});
}

} // namespace

bool newerFirst(const JumpGroup &a, const JumpGroup &b) {
    return sortKey(a) > sortKey(b);
}

std::vector<JumpGroup> selectedDayGroups(const std::vector<DatedGroup> &dated,
                                         std::optional<Instant> selectedDay,
                                         const OverviewCalendar &calendar) {
    std::vector<JumpGroup> groups;
    if (!selectedDay) return groups;
    const QDate day = calendar.day(*selectedDay);
    for (const DatedGroup &pair : dated)
        if (pair.day == day) groups.push_back(*pair.group);
    std::stable_sort(groups.begin(), groups.end(), newerFirst);
    return groups;
}

std::vector<JumpGroup> recentGroups(const std::vector<JumpGroup> &jumpGroups) {
    std::vector<const JumpGroup *> order;
    order.reserve(jumpGroups.size());
    for (const JumpGroup &group : jumpGroups) order.push_back(&group);
    // Only the first three are wanted; the position in the list breaks ties, which keeps the order stable.
    const auto recent = order.begin() + static_cast<std::ptrdiff_t>(std::min(recentGroupCount, order.size()));
    std::partial_sort(order.begin(), recent, order.end(), [](const JumpGroup *a, const JumpGroup *b) {
        return newerFirst(*a, *b) || (!newerFirst(*b, *a) && a < b);
    });
    std::vector<JumpGroup> groups;
    for (auto it = order.begin(); it != recent; ++it) groups.push_back(**it);
    return groups;
}

} // namespace korvanta
