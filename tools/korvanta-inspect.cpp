// korvanta-inspect FILE...: what the app reads from each track file, one JSON object per line, made by the
// app's own code (quick scan, reader, phases, statistics).
// korvanta-inspect --groups MAIN_DIR [COMPANION_DIR...]: the jump list the app builds from those folders,
// one JSON object per jump.
#include "model/JumpListBuild.h"
#include "model/ThreadPoolExecutor.h"
#include "model/TrackText.h"
#include "track/FlySightReader.h"
#include "track/JumpFileEntry.h"
#include "track/JumpStatistics.h"
#include "track/PhaseDetection.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace korvanta {

namespace {

using Members = std::vector<std::pair<std::string_view, std::string>>;

// The unquoted JSON text for a missing value. The functions below put it straight into their
// output, so it must not go through jsonString, which would turn it into the string "null".
const std::string null = "null";

// Returns the text as a quoted JSON string. Since control characters are escaped, a line break in
// a path or an error text can't split an object over two lines of output.
std::string jsonString(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string json = "\"";
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative. Without the cast they would pass
        // the test for control characters below and index hex out of range.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            json += "\\u00";
            json += hex[byte >> 4];
            json += hex[byte & 0xF];
        } else {
            // Bytes from 0x80 up are copied as they are, so UTF-8 text stays UTF-8.
            json += c;
        }
    }
    return json + '"';
}

// std::to_chars gives the shortest digits that read back as the same value, with a point whatever
// the locale.
template <typename Number>
std::string jsonNumber(Number value) {
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(value)) return null; // JSON has no infinities or NaN
    // Room enough for the longest results: 24 characters for a double such as
    // -1.7976931348623157e+308, 20 for a 64-bit integer. No terminating zero is written, so the
    // string is built up to the returned end pointer.
    char digits[32];
    return {digits, std::to_chars(digits, digits + sizeof digits, value).ptr};
}

// Keys are escaped here, but each value must already be JSON text, made by one of these functions
// or a literal such as "[]". Members come out in the order given.
std::string jsonObject(const Members &members) {
    std::string json = "{";
    for (const auto &[key, value] : members) {
        // Only the opening brace is there before the first member, so a longer text means that a
        // comma is due.
        if (json.size() > 1) json += ',';
        json += jsonString(key) + ':' + value;
    }
    return json + '}';
}

std::string jsonArray(const std::vector<std::string> &items) {
    std::string json = "[";
    for (const std::string &item : items) {
        if (json.size() > 1) json += ',';
        json += item;
    }
    return json + ']';
}

// Pads on the left and never cuts: 7 in width 2 gives 07, 2024 in width 4 stays as it is. The
// comparison comes before the subtraction because the sizes are unsigned and would wrap round.
std::string zeroPadded(long value, std::size_t width) {
    std::string digits = jsonNumber(value);
    return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

// UTC 'YYYY-MM-DDTHH:MM:SS.mmmZ', truncated to the millisecond.
std::string jsonDate(std::optional<Instant> time) {
    using namespace std::chrono;
    if (!time) return null;
    // floor rounds to the earlier millisecond, before 1970 too: -1 microsecond becomes -1
    // millisecond, and so 1969-12-31T23:59:59.999Z.
    const sys_time<milliseconds> moment =
        floor<milliseconds>(sys_time<microseconds>(microseconds(time->microseconds)));
    // The day is floored as well, which keeps moment - day between 0 and 24 hours, as the clock
    // fields need.
    const sys_days day = floor<days>(moment);
    const year_month_day date(day);
    const hh_mm_ss clock(moment - day);
    return '"' + zeroPadded(int(date.year()), 4) + '-' + zeroPadded(unsigned(date.month()), 2) + '-' +
           zeroPadded(unsigned(date.day()), 2) + 'T' + zeroPadded(clock.hours().count(), 2) + ':' +
           zeroPadded(clock.minutes().count(), 2) + ':' + zeroPadded(clock.seconds().count(), 2) + '.' +
           zeroPadded(clock.subseconds().count(), 3) + "Z\"";
}

std::string jsonStatistics(const JumpStatistics &s) {
    return jsonObject({
        {"exitAltitude", jsonNumber(s.exitAltitude)},
        {"pitchAltitude", jsonNumber(s.pitchAltitude)},
        {"deploymentAltitude", jsonNumber(s.deploymentAltitude)},
        {"landingAltitude", jsonNumber(s.landingAltitude)},
        {"maxFreefallSpeed", jsonNumber(s.maxFreefallSpeed)},
        {"avgFreefallSpeed", jsonNumber(s.avgFreefallSpeed)},
        {"maxHorizontalSpeed", jsonNumber(s.maxHorizontalSpeed)},
        {"deploymentSpeed", jsonNumber(s.deploymentSpeed)},
        {"freefallDuration", jsonNumber(s.freefallDuration)},
        {"canopyDuration", jsonNumber(s.canopyDuration)},
        {"totalDuration", jsonNumber(s.totalDuration)},
        {"maxGlideRatio", jsonNumber(s.maxGlideRatio)},
        {"groundElevation", jsonNumber(s.groundElevation)},
        {"pitchIndex", s.pitchIndex ? jsonNumber(*s.pitchIndex) : null},
    });
}

// The file read as the jump load reads it, or the text of why it could not be.
std::variant<FlySightFile, std::string> readTrack(const std::string &path, const std::string &name) {
    auto text = readTrackText(path, name);
    // An error text from reading ends the work here, before the parser is called.
    if (auto *error = std::get_if<std::string>(&text)) return std::move(*error);
    try {
        return parseFlySightFile(std::get<FileBytes>(text).bytes(), name);
    } catch (const FlySightParseError &error) {
        return std::string(error.what());
    }
}

std::string inspect(const std::string &path) {
    // The id never reaches the output, so an empty one does.
    const JumpFileEntry entry = JumpFileEntry::make(path, Uuid{});
    // These members come from the entry and not from the parsed track, so they are printed even
    // when the track can't be read.
    Members members{{"file", jsonString(path)},
                    {"name", jsonString(entry.name)},
                    {"jumpDate", jsonDate(entry.jumpDate)},
                    {"freefallDate", jsonDate(entry.freefallDate)}};

    const auto track = readTrack(path, entry.name);
    if (const auto *error = std::get_if<std::string>(&track)) {
        // The same keys in the same order as for a track that was read, so that a consumer finds
        // one shape and can tell the cases apart by "error".
        members.insert(members.end(), {{"error", jsonString(*error)},
                                       {"samples", "0"},
                                       {"phases", "[]"},
                                       {"statistics", null},
                                       {"elapsedLast", null}});
        return jsonObject(members);
    }

    const std::vector<FlySightDataPoint> &samples = std::get<FlySightFile>(track).dataPoints;
    // The order matters: the statistics are computed from the samples and the phases together.
    const std::vector<JumpPhaseRange> phases = detectPhases(samples);
    const std::optional<JumpStatistics> statistics = computeStatistics(samples, phases);
    const std::vector<double> elapsed = elapsedTimes(samples);
    std::vector<std::string> phaseItems;
    for (const JumpPhaseRange &range : phases)
        phaseItems.push_back(jsonObject({{"phase", jsonString(rawText(range.phase))},
                                         {"start", jsonNumber(range.startIndex)},
                                         {"end", jsonNumber(range.endIndex)}}));
    // Without samples elapsed may be empty, and back() must not be called on an empty vector.
    members.insert(members.end(), {{"error", null},
                                   {"samples", jsonNumber(samples.size())},
                                   {"phases", jsonArray(phaseItems)},
                                   {"statistics", statistics ? jsonStatistics(*statistics) : null},
                                   {"elapsedLast", elapsed.empty() ? null : jsonNumber(elapsed.back())}});
    return jsonObject(members);
}

// The jumpers of the folders, the first the user, each with a new id as when a folder is opened. The scan
// makes the paths absolute itself.
std::vector<Jumper> jumpersOf(const std::vector<std::string> &folders) {
    std::vector<Jumper> jumpers;
    for (const std::string &folder : folders) {
        const std::filesystem::path location = std::filesystem::path(folder).lexically_normal();
        // A path that ends in a slash has an empty filename, so its parent is taken: "jumps/me/"
        // gives "jumps/me" and the name "me". directoryURL keeps the folder as typed.
        const std::filesystem::path named = location.has_filename() ? location : location.parent_path();
        jumpers.push_back(
            {.id = Uuid::random(), .name = named.filename().string(), .directoryURL = folder, .color = {}});
    }
    return jumpers;
}

void printGroups(const std::vector<std::string> &folders) {
    ThreadPoolExecutor executor;
    for (const JumpGroup &group : buildJumpGroups(jumpersOf(folders), executor)) {
        std::vector<std::string> companions;
        for (const JumpFileEntry &entry : group.companionEntries) companions.push_back(jsonString(entry.url));
        std::cout << jsonObject({{"primary", jsonString(group.primaryEntry.url)},
                                 {"companions", jsonArray(companions)},
                                 {"jumpDate", jsonDate(group.jumpDate)}})
                  << '\n';
    }
}

} // namespace

} // namespace korvanta

// Returns 0 after the help or a finished run and 2 for wrong usage, with the usage text then on
// the error stream, apart from the JSON.
int main(int argc, char **argv) {
    static constexpr char usage[] = "usage: korvanta-inspect FILE...\n"
                                    "       korvanta-inspect --groups MAIN_DIR [COMPANION_DIR...]\n";
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && (arguments.front() == "--help" || arguments.front() == "-h")) {
        std::cout << usage;
        return 0;
    }
    // The empty test must come first, as front() needs an element. "--groups" alone lacks its main
    // folder.
    if (arguments.empty() || (arguments.front() == "--groups" && arguments.size() < 2)) {
        std::cerr << usage;
        return 2;
    }
    // Recognised only as the first argument; later on it would be taken for a file path.
    if (arguments.front() == "--groups") {
        korvanta::printGroups({arguments.begin() + 1, arguments.end()});
        return 0;
    }
    // A file that can't be read or parsed still gets its line, with the reason in "error", and the
    // loop goes on to the next.
    for (const std::string &path : arguments) std::cout << korvanta::inspect(path) << '\n';
    return 0;
}
