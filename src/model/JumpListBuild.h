#pragma once

#include "core/JumpGroup.h"
#include "core/Jumper.h"
#include "model/Executor.h"
#include "track/JumpFileEntry.h"

#include <optional>
#include <vector>

namespace korvanta {

// A companion's file joins a jump when its freefall began less than this many seconds from the user's.
inline constexpr double companionMatchTolerance = 45.0;

// The jumper's track files in scan order, each quick-scanned for its name and dates, in parallel on
// `executor`. Never fails: a folder that cannot be read gives no files, a file that cannot be read an entry
// without dates.
std::vector<JumpFileEntry> scanTrackFiles(const Jumper &jumper, Executor &executor);

// Whether `a` is listed before `b`: dated entries first, newest first; then undated ones by descending
// name, compared as a file browser does (case-insensitive, locale-aware, digits by their value).
bool fileEntryOrder(const JumpFileEntry &a, const JumpFileEntry &b);
// A stable sort by fileEntryOrder: entries that compare equal keep their scan order.
void sortFileEntries(std::vector<JumpFileEntry> &entries);

// The companion entry whose freefall began nearest to the primary's, the first of equal differences,
// when it is within the tolerance; none when either side has no freefall date.
std::optional<JumpFileEntry> nearestCompanionEntry(const JumpFileEntry &primary,
                                                   const std::vector<JumpFileEntry> &companionEntries);

// The jump list: one group (with a new id) per file of the first jumper, in file order, each joined by the
// nearest file of every other jumper, in the jumpers' order. Files of all folders are scanned in parallel
// on `executor`; the result is the same as scanning them one after the other.
std::vector<JumpGroup> buildJumpGroups(const std::vector<Jumper> &jumpers, Executor &executor);

} // namespace korvanta
