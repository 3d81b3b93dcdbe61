#include "track/LineCursor.h"

#include "track/TextLines.h"

#include <array>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace korvanta {

namespace {

std::vector<std::string_view> cursorLines(std::string_view text) {
    std::vector<std::string_view> lines;
    LineCursor cursor(text);
    while (const auto line = cursor.next()) lines.push_back(*line);
    return lines;
}

} // namespace

TEST(LineCursor, CutsAtEveryNewlineAndDropsEmptyPieces) {
    const std::pair<std::string, std::vector<std::string_view>> cases[] = {
        {"", {}},
        {"\r\n\n", {}},
        {"a", {"a"}},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"\n\na\n\n\nb\n", {"a", "b"}},
        {"a\vb\fc", {"a", "b", "c"}},
        {"a\u0085b\u2028c\u2029d", {"a", "b", "c", "d"}},
        {"  \t\n x ", {"  \t", " x "}},
        // Neighbours of the separators are text: NBSP, U+2027, a tab, an ellipsis.
        {"a\u00A0b\u2027c\td\u2026e", {"a\u00A0b\u2027c\td\u2026e"}},
        {"0123456789,abcdef,0123456789\r\n0123456789abcdef0123456789abcdef\u2028",
         {"0123456789,abcdef,0123456789", "0123456789abcdef0123456789abcdef"}},
    };
    for (const auto &[text, lines] : cases) EXPECT_EQ(cursorLines(text), lines) << text;
}

TEST(LineCursor, AgreesWithSplitLinesOnMixedTexts) {
    // Separators, their look-alikes and plain runs long enough to be skipped a word at a time.
    const std::array<std::string_view, 14> pieces = {"\n",
                                                     "\r",
                                                     "\r\n",
                                                     "\v",
                                                     "\f",
                                                     "\u0085",
                                                     "\u2028",
                                                     "\u2029",
                                                     "\u00A0",
                                                     "\u2027",
                                                     "\u00E9",
                                                     "\t",
                                                     "2018-02-24T15:23:44.200Z,",
                                                     "-12.5,"};
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int n = round % 40; n > 0; --n) text += pieces[pick(random)];
        ASSERT_EQ(cursorLines(text), splitLines(text)) << text;
    }
}

} // namespace korvanta
