#pragma once

#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace korvanta {

// One step of turning a list into another: `count` rows removed at, or inserted at, `first`, a position in
// the list as the steps before have left it.
struct ListEdit {
    enum class Kind { remove, insert };

    Kind kind = Kind::remove;
    int first = 0;
    int count = 0;

    friend bool operator==(const ListEdit &, const ListEdit &) = default;
};

// The removals, then the insertions, that turn the list of distinct keys `from` into `to`, keeping every
// row whose key both hold. None when a kept key has moved past another: only a reset reorders.
std::optional<std::vector<ListEdit>> listEdits(std::span<const QString> from, std::span<const QString> to);

} // namespace korvanta
