#include "track/JumpFileEntry.h"

#include "track/QuickScan.h"

#include <algorithm>
#include <filesystem>

namespace korvanta {

namespace {

bool isNamedTrack(const std::string &stem) {
    constexpr std::string_view track = "track";
    return std::ranges::equal(stem, track, [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

} // namespace

std::string listName(const std::string &path) {
    std::filesystem::path location(path);
    if (!location.has_filename()) location = location.parent_path(); // a folder given with a final '/'
    const std::string stem = location.stem().string();
    // FlySight 2 names every file TRACK.CSV; its folder is what tells jumps apart.
    if (isNamedTrack(stem)) return location.parent_path().filename().string();
    return stem;
}

JumpFileEntry JumpFileEntry::make(const std::string &path, Uuid jumperID) {
    const JumpDates dates = readJumpDates(path);
    return {.url = path,
            .name = listName(path),
            .jumpDate = dates.jumpDate,
            .freefallDate = dates.freefallDate,
            .jumperID = jumperID};
}

} // namespace korvanta
