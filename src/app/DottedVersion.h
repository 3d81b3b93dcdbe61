#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvanta {

// A version of decimal numbers separated by dots ("1.10.2"), compared number by number, so 1.10 comes
// after 1.9. Missing trailing numbers count as 0: "1.2" equals "1.2.0".
class DottedVersion {
public:
    // None unless the whole text is one or more runs of ASCII digits joined by single dots.
    static std::optional<DottedVersion> parse(std::string_view text);

    std::string toString() const;

    friend std::strong_ordering operator<=>(const DottedVersion &a, const DottedVersion &b);
    friend bool operator==(const DottedVersion &a, const DottedVersion &b) { return (a <=> b) == 0; }

private:
    explicit DottedVersion(std::vector<std::uint32_t> parts)
        : parts_(std::move(parts)) {}

    std::vector<std::uint32_t> parts_;
};

} // namespace korvanta
