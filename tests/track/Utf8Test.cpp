#include "track/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace korvanta {
namespace {

struct Utf8Case {
    std::string bytes;
    bool valid;
};

void PrintTo(const Utf8Case &c, std::ostream *os) { *os << testing::PrintToString(c.bytes); }

class Utf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, AcceptsExactlyTheWellFormedSequences) {
    const std::string &bytes = GetParam().bytes;
    EXPECT_EQ(isValidUtf8(bytes), GetParam().valid) << testing::PrintToString(bytes);
    // The same sequence after a long ASCII run and before one, across the eight-byte steps.
    for (std::size_t pad = 0; pad < 9; ++pad) {
        const std::string padded = std::string(pad, 'a') + bytes + std::string(11, 'b');
        EXPECT_EQ(isValidUtf8(padded), GetParam().valid) << pad << ' ' << testing::PrintToString(bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    WellFormed, Utf8Test,
    testing::Values(Utf8Case{"", true}, Utf8Case{"time,lat", true}, Utf8Case{std::string("\0", 1), true},
                    Utf8Case{"\xC2\x80", true}, Utf8Case{"\xDF\xBF", true}, Utf8Case{"\xE0\xA0\x80", true},
                    Utf8Case{"\xED\x9F\xBF", true} /* U+D7FF */, Utf8Case{"\xEE\x80\x80", true} /* U+E000 */,
                    Utf8Case{"\xEF\xBB\xBF", true}, Utf8Case{"\xF0\x90\x80\x80", true},
                    Utf8Case{"\xF4\x8F\xBF\xBF", true} /* U+10FFFF */, Utf8Case{"\xE2\x80\xA8", true}));

INSTANTIATE_TEST_SUITE_P(
    IllFormed, Utf8Test,
    testing::Values(Utf8Case{"\x80", false}, Utf8Case{"\xBF", false}, Utf8Case{"\xC0\x80", false} /* overlong */,
                    Utf8Case{"\xC1\xBF", false}, Utf8Case{"\xE0\x9F\xBF", false} /* overlong */,
                    Utf8Case{"\xED\xA0\x80", false} /* surrogate */, Utf8Case{"\xED\xBF\xBF", false},
                    Utf8Case{"\xF0\x8F\xBF\xBF", false} /* overlong */,
                    Utf8Case{"\xF4\x90\x80\x80", false} /* above U+10FFFF */, Utf8Case{"\xF5\x80\x80\x80", false},
                    Utf8Case{"\xFF", false}, Utf8Case{"\xC2", false} /* cut short */, Utf8Case{"\xE2\x80", false},
                    Utf8Case{"\xF0\x90\x80", false}, Utf8Case{"\xC2\x41", false}, Utf8Case{"\xE2\x80\x41", false},
                    Utf8Case{"\xF0\x90\x80\xC0", false}));

} // namespace
} // namespace korvanta
