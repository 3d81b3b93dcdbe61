#include "model/TrackFileSearch.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace korvanta {

namespace fs = std::filesystem;

namespace {

// ASCII folding is exact here: no other character lower-cases to one of "sensor.csv".
bool equalsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    return std::ranges::equal(text, lowerCase, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
    });
}

struct FolderItem {
    std::string name;
    bool isFolder = false; // a real folder, not a link to one
};

// The visible items of one folder, sorted so that the order is the same on every run and machine.
std::vector<FolderItem> visibleItems(const fs::path &folder) {
    std::vector<FolderItem> items;
    std::error_code error;
    for (fs::directory_iterator item(folder, error), end; !error && item != end; item.increment(error)) {
        std::string name = item->path().filename().string();
        if (name.starts_with('.')) continue;
        std::error_code kindError;
        const bool isFolder = item->symlink_status(kindError).type() == fs::file_type::directory;
        items.push_back({std::move(name), isFolder});
    }
    std::ranges::sort(items, {}, &FolderItem::name);
    return items;
}

} // namespace

bool isTrackFileName(std::string_view name) {
    constexpr std::string_view extension = ".csv";
    return name.size() > extension.size() &&
           equalsIgnoringCase(name.substr(name.size() - extension.size()), extension) &&
           !equalsIgnoringCase(name, "sensor.csv");
}

std::vector<std::string> findTrackFiles(const std::string &folder) {
    std::vector<std::string> found;
    std::error_code error;
    const fs::path root = fs::absolute(folder, error).lexically_normal();
    if (error) return found;

    // Depth first without recursion: one level per open folder, each with the index of its next item.
    struct Level {
        fs::path folder;
        std::vector<FolderItem> items;
        std::size_t next = 0;
    };
    std::vector<Level> open;
    open.push_back({root, visibleItems(root)});
    while (!open.empty()) {
        Level &level = open.back();
        if (level.next == level.items.size()) {
            open.pop_back();
            continue;
        }
        const FolderItem &item = level.items[level.next++];
        fs::path path = level.folder / item.name;
        if (isTrackFileName(item.name)) found.push_back(path.string());
        if (item.isFolder) {
            std::vector<FolderItem> items = visibleItems(path);
            open.push_back({std::move(path), std::move(items)});
        }
    }
    return found;
}

} // namespace korvanta
