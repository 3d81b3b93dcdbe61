#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvanta {

// Whether an item of a folder is listed as a track: its name ends in ".csv" in any case and is not
// "sensor.csv" in any case (the logger's own sensor log). The item's kind does not matter.
bool isTrackFileName(std::string_view name);

// The absolute paths of the track items under `folder`, in every subfolder, depth first with the items
// of each folder in byte order of their names. Hidden items (a leading dot) are skipped, hidden folders
// are not entered, and links to folders are listed but never entered, so a link loop ends. A folder
// that cannot be read adds nothing; the search never fails.
std::vector<std::string> findTrackFiles(const std::string &folder);

} // namespace korvanta
