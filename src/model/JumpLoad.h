#pragma once

#include "core/DerivedJumpData.h"
#include "core/JumpTrack.h"
#include "core/Jumper.h"
#include "model/Executor.h"
#include "model/FolderAccess.h"
#include "track/JumpFileEntry.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace korvanta {

// A jump whose user's file loaded: its tracks on one time axis (the user's first, then the companions
// that loaded) and everything derived from them, in the units of `derivedWith`.
struct LoadedJump {
    std::vector<JumpTrack> tracks;
    DerivedJumpData derived;
    DerivationFlags derivedWith;
};

// A jump that cannot be shown, with the text that tells the user why, when a file failed with one.
struct JumpLoadFailure {
    std::optional<std::string> message;
};

using JumpLoadOutcome = std::variant<LoadedJump, JumpLoadFailure>;

// Reads, parses and analyses the jump's files, the user's (`entries` first) and the companions' (skipped
// when they fail), and derives the jump's data with the given flags. Access is held on each file while it
// is read. The load fails when the user's file does not load: a companion is never shown as the user.
// The failure's text is the user's file's own, else that of the last file that failed. The files are
// loaded in parallel on `executor`; the result is the same as loading them one after the other.
JumpLoadOutcome loadJumpTracks(const std::vector<JumpFileEntry> &entries, const std::vector<Jumper> &jumpers,
                               DerivationFlags flags, FolderAccess &access, Executor &executor);

} // namespace korvanta
