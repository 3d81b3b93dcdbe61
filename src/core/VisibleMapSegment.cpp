#include "core/VisibleMapSegment.h"

#include <algorithm>

namespace korvanta {

std::string mapSegmentId(const Uuid &trackId, JumpPhase phase, std::ptrdiff_t startIndex,
                         std::ptrdiff_t endIndex) {
    std::string id = trackId.toString();
    // By hand: std::toupper follows the process locale, which Qt sets from the user's.
    std::ranges::transform(
        id, id.begin(), [](char c) { return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c; });
    id += '-';
    id += rawText(phase);
    id += '-';
    id += std::to_string(startIndex);
    id += '-';
    id += std::to_string(endIndex);
    return id;
}

} // namespace korvanta
