#include "model/JumpLoad.h"

#include "core/JumpTrackBuilder.h"
#include "model/TrackText.h"
#include "track/FlySightReader.h"

#include <QString>
#include <algorithm>

namespace korvanta {

namespace {

// Access on one location for as long as this lives, stopped on every way out when it was granted.
class ScopedAccess {
public:
    ScopedAccess(FolderAccess &access, const std::string &location)
        : access_(access)
        , location_(QString::fromStdString(location))
        , isGranted_(access.startAccess(location_)) {}
    ~ScopedAccess() {
        if (isGranted_) access_.stopAccess(location_);
    }
    ScopedAccess(const ScopedAccess &) = delete;
    ScopedAccess &operator=(const ScopedAccess &) = delete;

private:
    FolderAccess &access_;
    QString location_;
    bool isGranted_;
};

// One entry's road: its analysed track, or the text of why it failed (neither when it was skipped).
struct EntryLoad {
    const JumpFileEntry *entry = nullptr;
    std::optional<RawTrack> track;
    std::optional<std::string> error;
};

void loadEntry(EntryLoad &load, const std::vector<Jumper> &jumpers, FolderAccess &access) {
    const JumpFileEntry &entry = *load.entry;
    const auto jumper = std::ranges::find(jumpers, entry.jumperID, &Jumper::id);
    if (jumper == jumpers.end()) return; // its folder was dropped: nothing to report

    // A file is read even when no access was granted for it: access to its folder may cover it.
    const ScopedAccess fileAccess(access, entry.url);
    auto text = readTrackText(entry.url, entry.name);
    if (auto *error = std::get_if<std::string>(&text)) {
        load.error = std::move(*error);
        return;
    }
    try {
        FlySightFile file = parseFlySightFile(std::get<FileBytes>(text).bytes(), entry.name);
        load.track = analyseTrackFile(jumper->name, jumper->color, std::move(file));
    } catch (const FlySightParseError &error) {
        load.error = error.what();
    }
}

std::optional<std::string> lastError(const std::vector<EntryLoad> &loads) {
    const auto failed = std::ranges::find_if(loads.rbegin(), loads.rend(),
                                             [](const EntryLoad &load) { return load.error.has_value(); });
    return failed == loads.rend() ? std::nullopt : failed->error;
}

} // namespace

JumpLoadOutcome loadJumpTracks(const std::vector<JumpFileEntry> &entries, const std::vector<Jumper> &jumpers,
                               DerivationFlags flags, FolderAccess &access, Executor &executor) {
    std::vector<EntryLoad> loads;
    for (const JumpFileEntry &entry : entries) loads.push_back({.entry = &entry, .track = {}, .error = {}});
    executor.runInParallel(loads.size(),
                           [&](std::size_t index) { loadEntry(loads[index], jumpers, access); });

    if (loads.empty()) return JumpLoadFailure{};
    const EntryLoad &user = loads.front();
    if (!user.track) {
        // When a companion's file loaded, the jump still fails, and the alert says why the user's did.
        const bool companionLoaded =
            std::ranges::any_of(loads, [](const EntryLoad &load) { return load.track.has_value(); });
        return JumpLoadFailure{companionLoaded && user.error ? user.error : lastError(loads)};
    }
    std::vector<RawTrack> rawTracks;
    for (EntryLoad &load : loads)
        if (load.track) rawTracks.push_back(std::move(*load.track));
    std::vector<JumpTrack> tracks = buildJumpTracks(std::move(rawTracks));
    if (tracks.empty()) return JumpLoadFailure{lastError(loads)};
    DerivedJumpData derived = deriveJumpData(tracks, flags);
    return LoadedJump{.tracks = std::move(tracks), .derived = std::move(derived), .derivedWith = flags};
}

} // namespace korvanta
