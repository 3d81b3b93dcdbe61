#pragma once

#include <optional>
#include <string_view>

namespace korvanta {

// The lines of a UTF-8 text one at a time, cut exactly as splitLines cuts them, for scans that stop early
// and need not build the whole list.
class LineCursor {
public:
    explicit LineCursor(std::string_view text)
        : rest_(text) {}

    // The next non-empty line, or none when the text is used up.
    std::optional<std::string_view> next();

private:
    std::string_view rest_;
};

} // namespace korvanta
