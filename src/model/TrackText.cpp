#include "model/TrackText.h"

#include "track/Utf8.h"

namespace korvanta {

std::variant<FileBytes, std::string> readTrackText(const std::string &path, std::string_view name) {
    const std::string file = "The file “" + std::string(name) + "”";
    FileReadResult read = readRegularFile(path);
    if (const auto *error = std::get_if<FileReadError>(&read.value)) {
        if (error->kind == FileReadError::notRegularFile) return file + " isn’t a regular file";
        return file + " couldn’t be read: " + error->reason;
    }
    auto &text = std::get<FileBytes>(read.value);
    if (!isValidUtf8(text.bytes())) return file + " isn’t valid UTF-8 text";
    return std::move(text);
}

} // namespace korvanta
