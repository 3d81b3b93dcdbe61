#pragma once

#include "core/JumpGroup.h"

#include <cstddef>
#include <functional>
#include <optional>

namespace korvanta {

// What the sidebar has selected: one jump, or the overview page.
class SidebarSelection {
public:
    static SidebarSelection overview() { return SidebarSelection(std::nullopt); }
    static SidebarSelection jumpGroup(JumpGroup group) { return SidebarSelection(std::move(group)); }

    bool isOverview() const { return !group_; }
    // The selected jump; none for the overview.
    const std::optional<JumpGroup> &group() const { return group_; }

    // Two jump selections are equal when their groups share an `id`; the groups' other contents take no part.
    friend bool operator==(const SidebarSelection &, const SidebarSelection &) = default;

private:
    explicit SidebarSelection(std::optional<JumpGroup> group)
        : group_(std::move(group)) {}

    std::optional<JumpGroup> group_;
};

} // namespace korvanta

template <>
struct std::hash<korvanta::SidebarSelection> {
    // The overview combines 0; a jump combines 1 and then its group's id.
    std::size_t operator()(const korvanta::SidebarSelection &selection) const noexcept {
        const std::size_t kind = selection.isOverview() ? 0 : 1;
        const std::size_t group =
            selection.isOverview() ? 0 : std::hash<korvanta::Uuid>{}(selection.group()->id);
        return kind ^ (group + 0x9E3779B97F4A7C15ull + (kind << 6) + (kind >> 2));
    }
};
