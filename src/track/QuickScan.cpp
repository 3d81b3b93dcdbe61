#include "track/QuickScan.h"

#include "track/FieldSyntax.h"
#include "track/FileBytes.h"
#include "track/LineCursor.h"
#include "track/TextLines.h"
#include "track/Timestamp.h"
#include "track/Utf8.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <variant>

namespace korvanta {

namespace {

constexpr double freefallSpeed = 20; // m/s downwards

// A list of lines already cut, walked like a LineCursor so that both feed the same scans.
class LineList {
public:
    explicit LineList(const std::vector<std::string_view> &lines)
        : lines_(lines) {}

    std::optional<std::string_view> next() {
        if (next_ == lines_.size()) return std::nullopt;
        return lines_[next_++];
    }

private:
    const std::vector<std::string_view> &lines_;
    std::size_t next_ = 0;
};

struct ScanColumns {
    std::size_t time = 0;
    std::optional<std::size_t> velocityDown;
};

// Positions of the last "time" and the last "veld" among the names; other columns keep what they had.
void readColumnNames(std::string_view names, ScanColumns &columns) {
    std::vector<std::string_view> fields;
    splitFields(names, fields);
    for (std::size_t position = 0; position < fields.size(); ++position) {
        if (columnNameEquals(fields[position], "time"))
            columns.time = position;
        else if (columnNameEquals(fields[position], "veld"))
            columns.velocityDown = position;
    }
}

static_assert(std::endian::native == std::endian::little, "the comma search reads words low byte first");

// High bit of every byte of `word` that is a ',', exactly (no carries between bytes).
std::uint64_t commaBytes(std::uint64_t word) {
    constexpr std::uint64_t commas = 0x2C2C2C2C2C2C2C2Cull;
    constexpr std::uint64_t lowBits = 0x7F7F7F7F7F7F7F7Full;
    const std::uint64_t x = word ^ commas;
    return ~(((x & lowBits) + lowBits) | x | lowBits);
}

// Position of comma number `skip` (0: the first) from `from` on, or npos. Rows are scanned by the
// thousand, so commas are found eight bytes at a time.
std::size_t findComma(std::string_view row, std::size_t from, std::size_t skip) {
    std::size_t pos = from;
    for (; pos + 8 <= row.size(); pos += 8) {
        std::uint64_t word;
        std::memcpy(&word, row.data() + pos, 8);
        for (std::uint64_t commas = commaBytes(word); commas != 0; commas &= commas - 1) {
            if (skip == 0) return pos + static_cast<std::size_t>(std::countr_zero(commas)) / 8;
            --skip;
        }
    }
    for (; pos < row.size(); ++pos)
        if (row[pos] == ',' && skip-- == 0) return pos;
    return std::string_view::npos;
}

// Field `n` of a row split at every ',', or none when the row has fewer fields. Only two fields of a row
// matter, so the row is not split.
std::optional<std::string_view> fieldAt(std::string_view row, std::size_t n) {
    std::size_t start = 0;
    if (n > 0) {
        const std::size_t comma = findComma(row, 0, n - 1);
        if (comma == std::string_view::npos) return std::nullopt;
        start = comma + 1;
    }
    const std::size_t end = findComma(row, start, 0);
    return row.substr(start, end == std::string_view::npos ? end : end - start);
}

bool isFreefall(std::string_view velocityDown) {
    const std::optional<double> speed = parseNumber(velocityDown);
    return speed && *speed > freefallSpeed;
}

std::optional<Instant> timeAt(std::string_view row, std::size_t column) {
    const std::optional<std::string_view> field = fieldAt(row, column);
    return field ? parseTimestampLenient(*field) : std::nullopt;
}

template <typename Lines>
JumpDates scanPlain(Lines lines) {
    const std::optional<std::string_view> header = lines.next();
    if (!header || !lines.next()) return {}; // the units row is skipped unread
    std::optional<std::string_view> row = lines.next();
    if (!row) return {};

    ScanColumns columns{.time = 0, .velocityDown = 6};
    readColumnNames(*header, columns);
    JumpDates dates;
    dates.jumpDate = timeAt(*row, columns.time);
    for (; row; row = lines.next()) {
        const std::optional<std::string_view> velocityDown = fieldAt(*row, *columns.velocityDown);
        if (!velocityDown || !isFreefall(*velocityDown)) continue;
        // A row too short for its time column is skipped, not taken as the freefall row.
        if (const std::optional<std::string_view> time = fieldAt(*row, columns.time)) {
            dates.freefallDate = parseTimestampLenient(*time);
            break;
        }
    }
    return dates;
}

template <typename Lines>
JumpDates scanTagged(Lines lines) {
    ScanColumns columns;
    for (std::optional<std::string_view> line = lines.next();; line = lines.next()) {
        if (!line) return {};
        if (*line == "$DATA") break;
        // Positions stay in force across these lines; a later one overwrites only what it names.
        if (line->starts_with("$COL,GNSS,")) readColumnNames(line->substr(10), columns);
    }
    if (!columns.velocityDown) return {};

    JumpDates dates;
    while (const std::optional<std::string_view> line = lines.next()) {
        if (!line->starts_with("$GNSS,")) continue;
        const std::string_view row = line->substr(6);
        const std::optional<std::string_view> time = fieldAt(row, columns.time);
        const std::optional<std::string_view> velocityDown = fieldAt(row, *columns.velocityDown);
        if (!time || !velocityDown) continue;
        if (!dates.jumpDate) dates.jumpDate = parseTimestampLenient(*time);
        if (isFreefall(*velocityDown)) {
            dates.freefallDate = parseTimestampLenient(*time);
            break;
        }
    }
    return dates;
}

} // namespace

JumpDates readJumpDates(const std::string &path) {
    const FileReadResult file = readRegularFile(path);
    const auto *contents = std::get_if<FileBytes>(&file.value);
    return contents ? scanJumpDates(contents->bytes()) : JumpDates{};
}

JumpDates scanJumpDates(std::string_view bytes) {
    if (!isValidUtf8(bytes)) return {};
    const LineCursor lines(withoutByteOrderMark(bytes));
    LineCursor firstLines = lines;
    const std::optional<std::string_view> first = firstLines.next();
    if (!first || !firstLines.next() || !firstLines.next()) return {};
    return first->starts_with("$FLYS") ? scanTagged(lines) : scanPlain(lines);
}

JumpDates scanPlainLayoutDates(const std::vector<std::string_view> &lines) {
    return scanPlain(LineList(lines));
}

JumpDates scanTaggedLayoutDates(const std::vector<std::string_view> &lines) {
    return scanTagged(LineList(lines));
}

} // namespace korvanta
