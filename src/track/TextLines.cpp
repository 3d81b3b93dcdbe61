#include "track/TextLines.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace korvanta {

namespace {

constexpr std::uint64_t ones = 0x0101010101010101ull;
constexpr std::uint64_t highBits = 0x8080808080808080ull;
constexpr std::uint64_t lowBits = 0x7F7F7F7F7F7F7F7Full;

// Eight bytes with the first byte in the lowest bits, whatever the machine's byte order.
std::uint64_t load8(const char *p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
}

// The high bit of each byte of `word` that equals `byte`, exactly (no carries between bytes).
std::uint64_t bytesEqual(std::uint64_t word, char byte) {
    const std::uint64_t x = word ^ (ones * static_cast<unsigned char>(byte));
    return ~(((x & lowBits) + lowBits) | x) & highBits;
}

// The high bit of each byte of `word` that lies in 0x0A..0x0D or has its high bit set, exactly: only such
// a byte can start a newline character. (The SWAR "has between" test for 0x09 < b < 0x0E on the low seven
// bits, the bytes with the high bit set excluded from it and added after.)
std::uint64_t newlineCandidates(std::uint64_t word) {
    const std::uint64_t low7 = word & lowBits;
    const std::uint64_t between = ((ones * (127 + 0x0E)) - low7) & ~word & (low7 + ones * (127 - 0x09)) & highBits;
    return between | (word & highBits);
}

// The position of the byte that the lowest flag of `mask` marks.
std::size_t firstFlaggedByte(std::uint64_t mask) { return static_cast<std::size_t>(std::countr_zero(mask)) / 8; }

// The length of the newline character at `p` (1 to 3 bytes), or 0 when none starts there.
std::size_t newlineLength(const char *p, const char *end) {
    const auto c = static_cast<unsigned char>(*p);
    if (c >= 0x0A && c <= 0x0D) return 1;
    if (c == 0xC2) return end - p >= 2 && static_cast<unsigned char>(p[1]) == 0x85 ? 2 : 0; // U+0085
    if (c == 0xE2)                                                                           // U+2028, U+2029
        return end - p >= 3 && static_cast<unsigned char>(p[1]) == 0x80 &&
                       (static_cast<unsigned char>(p[2]) == 0xA8 || static_cast<unsigned char>(p[2]) == 0xA9)
                   ? 3
                   : 0;
    return 0;
}

// Whether `p` starts a space separator (Unicode general category Zs) or a tab; its length in bytes, else 0.
std::size_t spaceLengthAt(const char *p, const char *end) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(p[i]); };
    const std::size_t available = static_cast<std::size_t>(end - p);
    const unsigned char c = at(0);
    if (c == ' ' || c == '\t') return 1;
    if (c == 0xC2 && available >= 2 && at(1) == 0xA0) return 2;                                  // U+00A0
    if (available < 3) return 0;
    if (c == 0xE1 && at(1) == 0x9A && at(2) == 0x80) return 3;                                   // U+1680
    if (c == 0xE2 && at(1) == 0x80 && ((at(2) >= 0x80 && at(2) <= 0x8A) || at(2) == 0xAF)) return 3; // U+2000..200A, U+202F
    if (c == 0xE2 && at(1) == 0x81 && at(2) == 0x9F) return 3;                                   // U+205F
    if (c == 0xE3 && at(1) == 0x80 && at(2) == 0x80) return 3;                                   // U+3000
    return 0;
}

// Whether a space separator or tab ends at `end` (the text starting at `begin`); its length, else 0.
std::size_t spaceLengthBefore(const char *begin, const char *end) {
    const std::size_t available = static_cast<std::size_t>(end - begin);
    for (std::size_t length = 1; length <= 3 && length <= available; ++length)
        if (spaceLengthAt(end - length, end) == length) return length;
    return 0;
}

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

std::string_view withoutByteOrderMark(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    lines.reserve(text.size() / 64 + 4);
    const char *const begin = text.data();
    const char *const end = begin + text.size();
    const char *lineStart = begin;
    // Every byte that may start a newline character is tried in order; bytes of a newline character already
    // taken lie before lineStart and are passed over.
    const auto tryAt = [&](const char *q) {
        if (q < lineStart) return;
        if (const std::size_t length = newlineLength(q, end)) {
            if (q > lineStart) lines.emplace_back(lineStart, static_cast<std::size_t>(q - lineStart));
            lineStart = q + length;
        }
    };
    const char *p = begin;
#if defined(__SSE2__)
    // Sixteen bytes at a time: a bit for each byte in 0x0A..0x0D or with its high bit set.
    const __m128i lowestNewline = _mm_set1_epi8(0x0A), newlineSpan = _mm_set1_epi8(0x0D - 0x0A);
    for (; end - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i offset = _mm_sub_epi8(bytes, lowestNewline);
        const __m128i inSpan = _mm_cmpeq_epi8(_mm_min_epu8(offset, newlineSpan), offset);
        for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(bytes) | _mm_movemask_epi8(inSpan)); mask != 0;
             mask &= mask - 1)
            tryAt(p + std::countr_zero(mask));
    }
#endif
    for (; end - p >= 8; p += 8)
        for (std::uint64_t mask = newlineCandidates(load8(p)); mask != 0; mask &= mask - 1)
            tryAt(p + firstFlaggedByte(mask));
    for (; p < end; ++p)
        tryAt(p);
    if (end > lineStart) lines.emplace_back(lineStart, static_cast<std::size_t>(end - lineStart));
    return lines;
}

void splitFields(std::string_view line, std::vector<std::string_view> &fields) {
    fields.clear();
    const char *p = line.data();
    const char *const end = p + line.size();
    const char *fieldStart = p;
    const auto cutAt = [&](const char *comma) {
        fields.emplace_back(fieldStart, static_cast<std::size_t>(comma - fieldStart));
        fieldStart = comma + 1;
    };
    for (; end - p >= 8; p += 8)
        for (std::uint64_t mask = bytesEqual(load8(p), ','); mask != 0; mask &= mask - 1)
            cutAt(p + firstFlaggedByte(mask));
    for (; p < end; ++p)
        if (*p == ',') cutAt(p);
    fields.emplace_back(fieldStart, static_cast<std::size_t>(end - fieldStart));
}

std::string_view trimmedColumnName(std::string_view field) {
    const char *begin = field.data();
    const char *end = begin + field.size();
    while (begin < end) {
        const std::size_t length = spaceLengthAt(begin, end);
        if (length == 0) break;
        begin += length;
    }
    while (end > begin) {
        const std::size_t length = spaceLengthBefore(begin, end);
        if (length == 0) break;
        end -= length;
    }
    return {begin, static_cast<std::size_t>(end - begin)};
}

// Full Unicode lower-casing turns into ASCII only the ASCII capitals and U+212A KELVIN SIGN (into "k"; U+0130
// becomes "i" with a combining dot, which is not ASCII). No name we look for holds a "k", so ASCII
// lower-casing matches exactly the names that full lower-casing matches.
bool columnNameEquals(std::string_view field, std::string_view lowerCaseName) {
    const std::string_view name = trimmedColumnName(field);
    if (name.size() != lowerCaseName.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (asciiLower(name[i]) != lowerCaseName[i]) return false;
    return true;
}

} // namespace korvanta
