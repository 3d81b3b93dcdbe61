#pragma once

#include "track/Instant.h"
#include "track/Uuid.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace korvanta {

// One track file of a jumper's folder. Identity is the location alone, compared as written, so an entry
// is found again after a rescan even when its name or dates changed.
struct JumpFileEntry {
    std::string url; // the file's absolute path, UTF-8
    std::string name;
    std::optional<Instant> jumpDate;
    std::optional<Instant> freefallDate;
    Uuid jumperID;

    const std::string &id() const { return url; }

    // Lists the file: its list name and the dates of its quick scan. Never fails.
    static JumpFileEntry make(const std::string &path, Uuid jumperID);

    friend bool operator==(const JumpFileEntry &a, const JumpFileEntry &b) { return a.url == b.url; }
};

// The file's name without its last extension; a file named "track" (any case) takes its folder's name.
std::string listName(const std::string &path);

} // namespace korvanta

template <>
struct std::hash<korvanta::JumpFileEntry> {
    std::size_t operator()(const korvanta::JumpFileEntry &entry) const noexcept {
        return std::hash<std::string>{}(entry.url);
    }
};
