#include "app/DottedVersion.h"

#include <algorithm>
#include <charconv>

namespace korvanta {

std::optional<DottedVersion> DottedVersion::parse(std::string_view text) {
    std::vector<std::uint32_t> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = std::min(text.find('.', start), text.size());
        const std::string_view part = text.substr(start, dot - start);
        // from_chars alone would take a leading sign or stop early; every character must be a digit.
        if (part.empty() ||
            !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        std::uint32_t number = 0;
        if (std::from_chars(part.data(), part.data() + part.size(), number).ec != std::errc())
            return std::nullopt;
        parts.push_back(number);
        if (dot == text.size()) return DottedVersion(std::move(parts));
        start = dot + 1;
    }
}

std::string DottedVersion::toString() const {
    std::string text;
    for (std::uint32_t part : parts_) {
        if (!text.empty()) text += '.';
        text += std::to_string(part);
    }
    return text;
}

std::strong_ordering operator<=>(const DottedVersion &a, const DottedVersion &b) {
    const std::size_t count = std::max(a.parts_.size(), b.parts_.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t left = i < a.parts_.size() ? a.parts_[i] : 0;
        const std::uint32_t right = i < b.parts_.size() ? b.parts_[i] : 0;
        if (left != right) return left <=> right;
    }
    return std::strong_ordering::equal;
}

} // namespace korvanta
