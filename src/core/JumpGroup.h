#pragma once

#include "track/Instant.h"
#include "track/JumpFileEntry.h"
#include "track/Uuid.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace korvanta {

// One jump of the jump list. `id` is new on every rebuild, so the same jump before and after a rebuild is
// two different groups (it is found again by its primary entry's location); equality and hashing use `id`
// alone.
struct JumpGroup {
    Uuid id;
    JumpFileEntry primaryEntry;
    // The matched file of each companion that has one, in the order of the jumpers; a position names no
    // companion (each entry carries its jumperID).
    std::vector<JumpFileEntry> companionEntries;
    std::optional<Instant> jumpDate; // the primary entry's jumpDate

    friend bool operator==(const JumpGroup &a, const JumpGroup &b) { return a.id == b.id; }
};

} // namespace korvanta

template <>
struct std::hash<korvanta::JumpGroup> {
    std::size_t operator()(const korvanta::JumpGroup &group) const noexcept {
        return std::hash<korvanta::Uuid>{}(group.id);
    }
};
