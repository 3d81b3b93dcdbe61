#pragma once

#include "core/JumpGroup.h"
#include "core/Jumper.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace korvanta::testing {

inline JumpFileEntry fileOf(const std::string &name, std::optional<Instant> jumpDate, Uuid jumperID = {}) {
    return JumpFileEntry{"/jumps/" + name + ".csv", name, jumpDate, jumpDate, jumperID};
}

inline JumpGroup groupOf(const std::string &name, std::optional<Instant> jumpDate,
                         std::vector<JumpFileEntry> companions = {}) {
    return JumpGroup{Uuid::random(), fileOf(name, jumpDate), std::move(companions), jumpDate};
}

// Jumpers with the given folder names, each with a new id, in order.
inline std::vector<Jumper> jumpersNamed(std::initializer_list<const char *> names) {
    std::vector<Jumper> jumpers;
    for (const char *name : names)
        jumpers.push_back({Uuid::random(), name, std::string("/jumps/") + name, {}});
    return jumpers;
}

// The primary entries' names, section by section.
template <typename Sections>
std::vector<std::vector<std::string>> namesBySection(const Sections &sections) {
    std::vector<std::vector<std::string>> names;
    for (const auto &section : sections) {
        names.emplace_back();
        for (const JumpGroup &group : section.groups) names.back().push_back(group.primaryEntry.name);
    }
    return names;
}

} // namespace korvanta::testing
