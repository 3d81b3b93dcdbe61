// korvanta-datagen FOLDER [--jumps N] [--years N] [--seed N] [--until YYYY-MM-DD] [--companion FOLDER]:
// a made-up jump log to look at: N jumps (300) over the years (2) up to the day (today, UTC), mostly on
// summer weekends, several a day, as FlySight track files FOLDER/YY-MM-DD/HH-MM-SS.CSV at one sample a
// second. With --companion, about a third of the jumps get a companion's file there, starting a few
// seconds later. The same arguments give the same jumps. The folders must be new or empty, so that no
// track file is ever overwritten.
#include "datagen/JumpSchedule.h"
#include "datagen/SyntheticJump.h"
#include "datagen/TrackFileWriting.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvanta::datagen {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// The shortest synthetic jump, thinned from 5 Hz to 1 Hz: a whole jump in some 45 KB.
constexpr std::size_t jumpSamples = 1'700;
constexpr double freefallFraction = 0.1;
constexpr std::size_t sampleStride = 5;
constexpr double companionShare = 1.0 / 3;
// Far enough back for any log, and well inside the calendar's range.
constexpr int maxYears = 100;

struct Options {
    fs::path folder;
    std::optional<fs::path> companionFolder;
    int jumps = 300;
    int years = 2;
    std::uint32_t seed = 1;
    sys_days until = floor<days>(system_clock::now());
};

int positiveNumber(std::string_view text, std::string_view option) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0)
        throw std::invalid_argument(std::string(option) + " needs a positive whole number");
    return value;
}

sys_days dayOf(std::string_view text) {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    char rest = 0;
    const std::string copy(text);
    if (std::sscanf(copy.c_str(), "%4d-%2u-%2u%c", &year, &month, &day, &rest) != 3 ||
        !year_month_day{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}}.ok())
        throw std::invalid_argument("--until needs a date YYYY-MM-DD");
    return sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
}

bool isWithin(const fs::path &inner, const fs::path &outer) {
    const fs::path relative = fs::weakly_canonical(inner).lexically_relative(fs::weakly_canonical(outer));
    return !relative.empty() && *relative.begin() != "..";
}

Options parseOptions(int argc, char **argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!argument.starts_with("--")) {
            if (!options.folder.empty()) throw std::invalid_argument("one FOLDER only");
            options.folder = argument;
            continue;
        }
        if (i + 1 == argc) throw std::invalid_argument(std::string(argument) + " needs a value");
        const std::string_view value = argv[++i];
        if (argument == "--jumps")
            options.jumps = positiveNumber(value, argument);
        else if (argument == "--years") {
            options.years = positiveNumber(value, argument);
            if (options.years > maxYears) throw std::invalid_argument("--years is at most 100");
        } else if (argument == "--seed")
            options.seed = static_cast<std::uint32_t>(positiveNumber(value, argument));
        else if (argument == "--until")
            options.until = dayOf(value);
        else if (argument == "--companion")
            options.companionFolder = value;
        else
            throw std::invalid_argument("unknown option " + std::string(argument));
    }
    if (options.folder.empty()) throw std::invalid_argument("FOLDER is missing");
    // Nested folders would put one jumper's files among the other's, as the app scans folders deeply.
    if (options.companionFolder && (isWithin(*options.companionFolder, options.folder) ||
                                    isWithin(options.folder, *options.companionFolder)))
        throw std::invalid_argument("the companion's folder must be apart from FOLDER");
    return options;
}

void requireNewOrEmpty(const fs::path &folder) {
    if (fs::exists(folder) && !(fs::is_directory(folder) && fs::is_empty(folder)))
        throw std::invalid_argument(folder.string() + " exists and is not an empty folder");
}

std::vector<FlySightDataPoint> oneSampleASecond(const std::vector<FlySightDataPoint> &samples) {
    std::vector<FlySightDataPoint> thinned;
    for (std::size_t i = 0; i < samples.size(); i += sampleStride) thinned.push_back(samples[i]);
    return thinned;
}

// FOLDER/YY-MM-DD/HH-MM-SS.CSV of the recording's start, as the logger names its files.
fs::path trackFilePath(const fs::path &folder, Instant start) {
    const sys_seconds time = floor<seconds>(sys_time<microseconds>{microseconds{start.microseconds}});
    const year_month_day date{floor<days>(time)};
    const hh_mm_ss clock{time - floor<days>(time)};
    char day[16];
    char name[16];
    std::snprintf(day, sizeof day, "%02d-%02u-%02u", static_cast<int>(date.year()) % 100,
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    std::snprintf(name, sizeof name, "%02d-%02d-%02d.CSV", static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()));
    return folder / day / name;
}

void writeJump(const fs::path &folder, Instant start, std::uint32_t seed) {
    const std::vector<FlySightDataPoint> samples =
        oneSampleASecond(makeSyntheticJump(jumpSamples, freefallFraction, seed).samples);
    const fs::path path = trackFilePath(folder, start);
    fs::create_directories(path.parent_path());
    writePlainTrackFile(path, samples, start.microseconds - samples.front().time.microseconds);
}

// The number of files written, the user's and the companion's.
std::pair<int, int> generate(const Options &options) {
    std::mt19937 random(options.seed);
    std::bernoulli_distribution hasCompanion(companionShare);
    std::uniform_int_distribution<int> companionLagSeconds(3, 20);
    int companionFiles = 0;
    const std::vector<Instant> jumps =
        jumpSchedule(options.jumps, options.years, options.until, options.seed);
    for (std::size_t i = 0; i < jumps.size(); ++i) {
        const auto jumpSeed = static_cast<std::uint32_t>(options.seed * 10'000 + 2 * i);
        writeJump(options.folder, jumps[i], jumpSeed);
        if (options.companionFolder && hasCompanion(random)) {
            const Instant start{jumps[i].microseconds + companionLagSeconds(random) * 1'000'000LL};
            writeJump(*options.companionFolder, start, jumpSeed + 1);
            ++companionFiles;
        }
    }
    return {static_cast<int>(jumps.size()), companionFiles};
}

} // namespace

} // namespace korvanta::datagen

int main(int argc, char **argv) {
    using namespace korvanta::datagen;
    try {
        const Options options = parseOptions(argc, argv);
        requireNewOrEmpty(options.folder);
        if (options.companionFolder) requireNewOrEmpty(*options.companionFolder);
        const auto [files, companionFiles] = generate(options);
        std::cout << files << " track files in " << options.folder.string();
        if (options.companionFolder)
            std::cout << ", " << companionFiles << " in " << options.companionFolder->string();
        std::cout << '\n';
        return 0;
    } catch (const std::exception &error) {
        std::cerr << "korvanta-datagen: " << error.what() << '\n'
                  << "usage: korvanta-datagen FOLDER [--jumps N] [--years N] [--seed N] [--until YYYY-MM-DD] "
                     "[--companion FOLDER]\n";
        return 2;
    }
}
