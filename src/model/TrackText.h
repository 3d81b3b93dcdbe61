#pragma once

#include "track/FileBytes.h"

#include <string>
#include <string_view>
#include <variant>

namespace korvanta {

// A track file's bytes, checked to be UTF-8 text, or the text that tells the user why they could not
// be read, naming the file by `name` (its list name).
std::variant<FileBytes, std::string> readTrackText(const std::string &path, std::string_view name);

} // namespace korvanta
