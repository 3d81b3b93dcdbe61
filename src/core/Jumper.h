#pragma once

#include "core/Color.h"
#include "track/Uuid.h"

#include <cstddef>
#include <functional>
#include <string>

namespace korvanta {

// A person whose folder is loaded. `id` is new each time the folder is loaded, so two loads of the same
// folder give two different jumpers; equality and hashing use `id` alone.
struct Jumper {
    Uuid id;
    std::string name;         // the folder's last path component
    std::string directoryURL; // the folder's absolute path, UTF-8
    Color color;

    friend bool operator==(const Jumper &a, const Jumper &b) { return a.id == b.id; }
};

} // namespace korvanta

template <>
struct std::hash<korvanta::Jumper> {
    std::size_t operator()(const korvanta::Jumper &jumper) const noexcept {
        return std::hash<korvanta::Uuid>{}(jumper.id);
    }
};
