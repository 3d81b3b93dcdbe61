#include "detail/PageTexts.h"

namespace korvanta {

std::string pageTitle(std::span<const JumpTrack> tracks) {
    return tracks.empty() ? std::string() : tracks.front().file().fileName;
}

std::string jumperLabel(const JumpTrack &track, bool isPrimary) {
    return isPrimary ? std::string("Me") : track.jumperName();
}

std::vector<LegendItem> legendItems(std::span<const JumpTrack> tracks) {
    if (tracks.size() < 2) return {};
    std::vector<LegendItem> items;
    for (std::size_t i = 0; i < tracks.size(); ++i)
        items.push_back({tracks[i].id(), jumperLabel(tracks[i], i == 0), tracks[i].jumperColor()});
    return items;
}

} // namespace korvanta
