#include "track/LineCursor.h"

#include <cstdint>
#include <cstring>

namespace korvanta {

namespace {

// Length of the newline character at `pos` (U+000A..U+000D, U+0085, U+2028, U+2029), or 0.
std::size_t newlineLength(std::string_view text, std::size_t pos) {
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const std::size_t left = text.size() - pos;
    const unsigned char first = byteAt(pos);
    if (first >= 0x0A && first <= 0x0D) return 1;
    if (first == 0xC2 && left >= 2 && byteAt(pos + 1) == 0x85) return 2;
    if (first == 0xE2 && left >= 3 && byteAt(pos + 1) == 0x80 &&
        (byteAt(pos + 2) == 0xA8 || byteAt(pos + 2) == 0xA9))
        return 3;
    return 0;
}

// From `pos`, the first position whose 8-byte word holds a byte below 0x0E or from 0x80 up (only those can
// start a newline), or the last few bytes. Track rows are long runs of ASCII, so this rules out eight bytes
// at a time.
std::size_t skipPlainWords(std::string_view text, std::size_t pos) {
    constexpr std::uint64_t belowFirstNewline = 0x0E0E0E0E0E0E0E0Eull;
    constexpr std::uint64_t highBits = 0x8080808080808080ull;
    for (; pos + 8 <= text.size(); pos += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + pos, 8);
        // A byte below 0x0E borrows into its high bit, a byte from 0x80 up has it set already.
        if ((((word - belowFirstNewline) | word) & highBits) != 0) break;
    }
    return pos;
}

struct Newline {
    std::size_t position;
    std::size_t length; // 0 when the text holds no newline
};

Newline firstNewline(std::string_view text) {
    for (std::size_t pos = skipPlainWords(text, 0); pos < text.size(); pos = skipPlainWords(text, pos + 1))
        if (const std::size_t length = newlineLength(text, pos)) return {pos, length};
    return {text.size(), 0};
}

} // namespace

std::optional<std::string_view> LineCursor::next() {
    while (!rest_.empty()) {
        const Newline newline = firstNewline(rest_);
        const std::string_view line = rest_.substr(0, newline.position);
        rest_.remove_prefix(newline.position + newline.length);
        if (!line.empty()) return line;
    }
    return std::nullopt;
}

} // namespace korvanta
