#include "track/FlySightReader.h"

#include "track/FieldSyntax.h"
#include "track/ShortNumberForms.h"
#include "track/TextLines.h"
#include "track/Timestamp.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace korvanta {

namespace {

constexpr std::size_t keyIndex(ColumnKey key) {
    return static_cast<std::size_t>(key);
}
constexpr std::uint32_t keyBit(ColumnKey key) {
    return std::uint32_t{1} << keyIndex(key);
}

struct KnownColumn {
    std::string_view name; // as matched: trimmed and lower-cased
    ColumnKey key;
};

constexpr KnownColumn knownColumns[columnKeyCount] = {
    {"time", ColumnKey::time},       {"lat", ColumnKey::lat},         {"lon", ColumnKey::lon},
    {"hmsl", ColumnKey::hMSL},       {"veln", ColumnKey::velN},       {"vele", ColumnKey::velE},
    {"veld", ColumnKey::velD},       {"hacc", ColumnKey::hAcc},       {"vacc", ColumnKey::vAcc},
    {"sacc", ColumnKey::sAcc},       {"gpsfix", ColumnKey::gpsFix},   {"numsv", ColumnKey::numSV},
    {"heading", ColumnKey::heading}, {"headacc", ColumnKey::headAcc},
};

// Every row must give these; a row without any one of them is not a sample.
constexpr std::uint32_t requiredKeys =
    keyBit(ColumnKey::time) | keyBit(ColumnKey::lat) | keyBit(ColumnKey::lon) | keyBit(ColumnKey::hMSL) |
    keyBit(ColumnKey::velN) | keyBit(ColumnKey::velE) | keyBit(ColumnKey::velD);
constexpr std::uint32_t integerKeys = keyBit(ColumnKey::gpsFix) | keyBit(ColumnKey::numSV);

// The header must name these. velN and velE are required of every row but not of the header, so a header
// without them gives no samples rather than an invalid format.
bool hasRequiredColumns(const ColumnIndex &index) {
    for (const ColumnKey key :
         {ColumnKey::time, ColumnKey::lat, ColumnKey::lon, ColumnKey::hMSL, ColumnKey::velD})
        if (!index.contains(key)) return false;
    return true;
}

// The values read from one row so far; bit k of `readKeys` is set when key k gave a usable value: a time,
// a finite number (an infinity or NaN would poison every later distance), an integer.
struct RowValues {
    std::uint32_t readKeys = 0;
    Instant time;
    double numbers[columnKeyCount];
    std::int64_t integers[columnKeyCount];
};

// Interprets the field of `key` by the rules of its column.
void takeField(ColumnKey key, std::string_view field, RowValues &row, TimestampParser &parseTime) {
    const std::size_t k = keyIndex(key);
    if (key == ColumnKey::time) {
        if (const std::optional<Instant> time = parseTime(field)) {
            row.time = *time;
            row.readKeys |= keyBit(key);
        }
    } else if (keyBit(key) & integerKeys) {
        if (const std::optional<std::int64_t> value = parseInteger(field)) {
            row.integers[k] = *value;
            row.readKeys |= keyBit(key);
        }
    } else if (readNumber(field, row.numbers[k]) && std::isfinite(row.numbers[k])) {
        row.readKeys |= keyBit(key);
    }
}

bool hasRequiredValues(const RowValues &row) {
    return (row.readKeys & requiredKeys) == requiredKeys;
}

// The sample of a row whose fields have all been taken and that has its required values.
void fillSample(const RowValues &row, FlySightDataPoint &sample) {
    const auto number = [&](ColumnKey key) {
        return row.readKeys & keyBit(key) ? row.numbers[keyIndex(key)] : 0.0;
    };
    const auto integer = [&](ColumnKey key, std::int64_t fallback) {
        return row.readKeys & keyBit(key) ? row.integers[keyIndex(key)] : fallback;
    };
    sample.id = Uuid::random();
    sample.time = row.time;
    sample.coordinate = {number(ColumnKey::lat), number(ColumnKey::lon)};
    sample.altitudeMSL = number(ColumnKey::hMSL);
    sample.velocityNorth = number(ColumnKey::velN);
    sample.velocityEast = number(ColumnKey::velE);
    sample.velocityDown = number(ColumnKey::velD);
    sample.horizontalAccuracy = number(ColumnKey::hAcc);
    sample.verticalAccuracy = number(ColumnKey::vAcc);
    sample.speedAccuracy = number(ColumnKey::sAcc);
    sample.gpsFix = integer(ColumnKey::gpsFix, 3);
    sample.numSatellites = integer(ColumnKey::numSV, 0);
    sample.heading = number(ColumnKey::heading);
    sample.headingAccuracy = number(ColumnKey::headAcc);
}

// The first ',' in [p, end), or end.
const char *findComma(const char *p, const char *const end) {
    constexpr std::uint64_t ones = 0x0101010101010101ull, lowBits = 0x7F7F7F7F7F7F7F7Full;
    for (; end - p >= 8; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
        const std::uint64_t x = word ^ (ones * ',');
        const std::uint64_t commas = ~(((x & lowBits) + lowBits) | x) & ~lowBits;
        if (commas != 0) return p + std::countr_zero(commas) / 8;
    }
    while (p < end && *p != ',') ++p;
    return p;
}

// Whether a form that ends at `stop` fills its field, the row ending at `end`. The byte at `end`, the first
// of the line end after the row, may be read.
bool fillsField(const char *stop, const char *end) {
    return stop != nullptr && (*stop == ',' || stop == end);
}

// The whole field at `p` read as a number, when it is not in the short form; `number` is left alone when
// the field is not a finite number. Gives the field's end.
[[gnu::noinline]] const char *readWholeNumberField(const char *p, const char *end, double &number,
                                                   bool &isNumber) {
    const char *const fieldEnd = findComma(p, end);
    double value;
    isNumber = readNumber({p, static_cast<std::size_t>(fieldEnd - p)}, value) && std::isfinite(value);
    if (isNumber) number = value;
    return fieldEnd;
}

// The number field at `p`: its end, or null when it is not a finite number.
const char *readRequiredNumber(const char *p, const char *end, double &number) {
    const char *const stop = readShortDecimalBeforeStop(p, number);
    if (fillsField(stop, end)) return stop;
    bool isNumber;
    const char *const fieldEnd = readWholeNumberField(p, end, number, isNumber);
    return isNumber ? fieldEnd : nullptr;
}

// The number field at `p`, 0 when it is not a finite number: its end.
const char *readOptionalNumber(const char *p, const char *end, double &number) {
    const char *const stop = readShortDecimalBeforeStop(p, number);
    if (fillsField(stop, end)) return stop;
    bool isNumber;
    const char *const fieldEnd = readWholeNumberField(p, end, number, isNumber);
    if (!isNumber) number = 0;
    return fieldEnd;
}

// The whole field at `p` read as an integer, when it is not in the short form; `integer` is left alone when
// the field is not an integer. Gives the field's end.
[[gnu::noinline]] const char *readWholeIntegerField(const char *p, const char *end, std::int64_t &integer) {
    const char *const fieldEnd = findComma(p, end);
    if (const std::optional<std::int64_t> parsed = parseInteger({p, static_cast<std::size_t>(fieldEnd - p)}))
        integer = *parsed;
    return fieldEnd;
}

// The integer field at `p`, `integer` left alone when it is not an integer: its end.
const char *readOptionalInteger(const char *p, const char *end, std::int64_t &integer) {
    std::int64_t value;
    const char *const stop = readShortIntegerBeforeStop(p, value);
    if (!fillsField(stop, end)) return readWholeIntegerField(p, end, integer);
    integer = value;
    return stop;
}

// The rows of one file, read in a single pass over each row straight into its sample: the key of each field
// position, then for each row a walk over its fields that reads the known ones and steps over the rest. The
// result is the one that splitting the row with splitFields and reading it with parseDataRow gives.
class RowReader {
public:
    // `text` holds every row to be read.
    RowReader(const ColumnIndex &index, std::string_view text)
        : textEnd_(text.data() + text.size()) {
        for (std::size_t k = 0; k < columnKeyCount; ++k) {
            if (const std::optional<std::size_t> &position = index.positions[k]) {
                if (*position >= keys_.size()) keys_.resize(*position + 1, noKey);
                keys_[*position] = static_cast<std::uint8_t>(k);
            }
        }
        // A required field that fails ends the row at once, so a row that reaches past the last required
        // position has them all; without one of them in the header no row does.
        for (std::size_t k = 0; k < columnKeyCount; ++k) {
            if (!(keyBit(static_cast<ColumnKey>(k)) & requiredKeys)) continue;
            if (const std::optional<std::size_t> &position = index.positions[k])
                requiredFieldCount_ = std::max(requiredFieldCount_, *position + 1);
            else
                requiredFieldCount_ = SIZE_MAX;
        }
    }

    // Appends the sample of `row`, if it gives one.
    void append(std::string_view row, std::vector<FlySightDataPoint> &samples) {
        // The short forms read on to the first byte of the line end after the row; the last line of a text
        // that ends without one is read from a copy that has it.
        if (row.data() + row.size() == textEnd_) {
            const std::string ended = std::string(row) + '\n';
            appendEnded({ended.data(), row.size()}, samples);
        } else {
            appendEnded(row, samples);
        }
    }

private:
    static constexpr std::uint8_t noKey = 0xFF;

    // Appends the sample of `row`, which a line end follows.
    void appendEnded(std::string_view row, std::vector<FlySightDataPoint> &samples) {
        FlySightDataPoint &sample = samples.emplace_back();
        if (read(row, sample))
            sample.id = Uuid::random();
        else
            samples.pop_back();
    }

    // Takes the fields of `row` in order into `sample`, which holds the defaults; false as soon as a
    // required one fails, or when the row is too short for them.
    bool read(std::string_view row, FlySightDataPoint &sample) {
        const char *p = row.data();
        const char *const end = p + row.size();
        // Kept in locals: the stores into the sample might otherwise be taken to change them.
        const std::uint8_t *const keys = keys_.data();
        const std::size_t keyCount = keys_.size();
        std::size_t fieldCount = 0;
        while (fieldCount < keyCount) {
            const char *const fieldEnd = readField(keys[fieldCount], p, end, sample);
            if (fieldEnd == nullptr) return false;
            ++fieldCount;
            if (fieldEnd == end) break; // the row has no more fields
            p = fieldEnd + 1;
        }
        return fieldCount >= requiredFieldCount_;
    }

    // The field at `p` by the rule of its column: its end, or null when a required one fails.
    const char *readField(std::uint8_t key, const char *p, const char *end, FlySightDataPoint &sample) {
        switch (static_cast<ColumnKey>(key)) {
        case ColumnKey::time: {
            const char *const stop = parseTime_.read(p, end, sample.time);
            return fillsField(stop, end) ? stop : nullptr;
        }
        case ColumnKey::lat:
            return readRequiredNumber(p, end, sample.coordinate.latitude);
        case ColumnKey::lon:
            return readRequiredNumber(p, end, sample.coordinate.longitude);
        case ColumnKey::hMSL:
            return readRequiredNumber(p, end, sample.altitudeMSL);
        case ColumnKey::velN:
            return readRequiredNumber(p, end, sample.velocityNorth);
        case ColumnKey::velE:
            return readRequiredNumber(p, end, sample.velocityEast);
        case ColumnKey::velD:
            return readRequiredNumber(p, end, sample.velocityDown);
        case ColumnKey::hAcc:
            return readOptionalNumber(p, end, sample.horizontalAccuracy);
        case ColumnKey::vAcc:
            return readOptionalNumber(p, end, sample.verticalAccuracy);
        case ColumnKey::sAcc:
            return readOptionalNumber(p, end, sample.speedAccuracy);
        case ColumnKey::gpsFix:
            return readOptionalInteger(p, end, sample.gpsFix);
        case ColumnKey::numSV:
            return readOptionalInteger(p, end, sample.numSatellites);
        case ColumnKey::heading:
            return readOptionalNumber(p, end, sample.heading);
        case ColumnKey::headAcc:
            return readOptionalNumber(p, end, sample.headingAccuracy);
        }
        return findComma(p, end); // a column the reader does not know
    }

    std::vector<std::uint8_t> keys_; // by field position: the index of its key, or noKey
    std::size_t requiredFieldCount_ = 0;
    TimestampParser parseTime_;
    const char *textEnd_;
};

std::vector<FlySightDataPoint> parsePlainLayout(std::string_view text,
                                                const std::vector<std::string_view> &lines) {
    std::vector<std::string_view> names;
    splitFields(lines[0], names);
    const ColumnIndex index = buildColumnIndex(names);
    if (!hasRequiredColumns(index)) throw FlySightParseError(FlySightParseError::invalidFormat);

    RowReader reader(index, text);
    std::vector<FlySightDataPoint> samples;
    samples.reserve(lines.size() - 2);
    for (std::size_t i = 2; i < lines.size(); ++i) // line 2, the units row, is skipped unread
        reader.append(lines[i], samples);
    return samples;
}

std::vector<FlySightDataPoint> parseTaggedLayout(std::string_view text,
                                                 const std::vector<std::string_view> &lines) {
    constexpr std::string_view columnsPrefix = "$COL,GNSS,";
    constexpr std::string_view rowPrefix = "$GNSS,";

    ColumnIndex index;
    std::size_t dataLine = lines.size();
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].starts_with(columnsPrefix)) {
            splitFields(lines[i].substr(columnsPrefix.size()), names);
            index = buildColumnIndex(names); // the last such line wins whole
        } else if (lines[i] == "$DATA") {
            dataLine = i;
            break;
        }
    }
    if (dataLine == lines.size() || !hasRequiredColumns(index))
        throw FlySightParseError(FlySightParseError::invalidFormat);

    RowReader reader(index, text);
    std::vector<FlySightDataPoint> samples;
    samples.reserve(lines.size() - dataLine - 1);
    for (std::size_t i = dataLine + 1; i < lines.size();
         ++i) // other sensors' rows and $COL lines are ignored
        if (lines[i].starts_with(rowPrefix)) reader.append(lines[i].substr(rowPrefix.size()), samples);
    return samples;
}

} // namespace

FlySightFile parseFlySightFile(std::string_view text, std::string fileName) {
    text = withoutByteOrderMark(text);
    const std::vector<std::string_view> lines = splitLines(text);
    if (lines.size() < 3) throw FlySightParseError(FlySightParseError::invalidFormat);

    std::vector<FlySightDataPoint> samples =
        lines[0].starts_with("$FLYS") ? parseTaggedLayout(text, lines) : parsePlainLayout(text, lines);
    if (samples.empty()) throw FlySightParseError(FlySightParseError::noData);

    return FlySightFile{Uuid::random(), std::move(fileName), std::move(samples)};
}

ColumnIndex buildColumnIndex(const std::vector<std::string_view> &names) {
    ColumnIndex index;
    for (std::size_t position = 0; position < names.size(); ++position) {
        for (const KnownColumn &column : knownColumns) {
            if (columnNameEquals(names[position], column.name)) {
                index.positions[keyIndex(column.key)] = position; // a later duplicate wins
                break;
            }
        }
    }
    return index;
}

std::optional<std::string_view> fieldValue(ColumnKey key, const ColumnIndex &index,
                                           const std::vector<std::string_view> &fields) {
    const std::optional<std::size_t> &position = index[key];
    if (!position || *position >= fields.size()) return std::nullopt;
    return fields[*position];
}

std::optional<FlySightDataPoint> parseDataRow(const std::vector<std::string_view> &fields,
                                              const ColumnIndex &index) {
    TimestampParser parseTime;
    RowValues values;
    for (std::size_t k = 0; k < columnKeyCount; ++k) {
        const auto key = static_cast<ColumnKey>(k);
        if (const std::optional<std::string_view> field = fieldValue(key, index, fields))
            takeField(key, *field, values, parseTime);
    }
    if (!hasRequiredValues(values)) return std::nullopt;
    FlySightDataPoint sample;
    fillSample(values, sample);
    return sample;
}

} // namespace korvanta
