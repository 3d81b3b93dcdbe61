#include "track/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvanta {
namespace {

using Lines = std::vector<std::string_view>;

struct LineCase {
    const char *name;
    std::string text;
    Lines lines;
};

void PrintTo(const LineCase &c, std::ostream *os) { *os << testing::PrintToString(c.text); }

class SplitLinesTest : public testing::TestWithParam<LineCase> {};

TEST_P(SplitLinesTest, CutsAtEveryNewlineCharacterAndDropsEmptyPieces) {
    EXPECT_EQ(splitLines(GetParam().text), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    LineRule, SplitLinesTest,
    testing::Values(
        LineCase{"Empty", "", {}},
        LineCase{"OnlyNewlines", "\n\r\n\r\n\n", {}},
        LineCase{"LineFeed", "a\nb\nc\n", {"a", "b", "c"}},
        LineCase{"CarriageReturnLineFeed", "a\r\nb\r\nc", {"a", "b", "c"}},
        LineCase{"CarriageReturn", "a\rb\rc\r", {"a", "b", "c"}},
        LineCase{"BlankLinesAnywhere", "\n\na\n\n\nb\r\n\r\nc\n\n", {"a", "b", "c"}},
        LineCase{"VerticalTabAndFormFeed", "a\vb\fc", {"a", "b", "c"}},
        LineCase{"NextLineLineAndParagraphSeparators", "a\xC2\x85" "b\xE2\x80\xA8" "c\xE2\x80\xA9" "d",
                 {"a", "b", "c", "d"}},
        // Near misses: NBSP (C2 A0), U+2027 (E2 80 A7), U+202A (E2 80 AA) and a lone lead byte are text.
        LineCase{"LookAlikesAreText", "a\xC2\xA0" "b\xE2\x80\xA7" "c\xE2\x80\xAA" "d\xE2\x80",
                 {"a\xC2\xA0" "b\xE2\x80\xA7" "c\xE2\x80\xAA" "d\xE2\x80"}},
        LineCase{"NothingIsTrimmed", "  \n\t x \n", {"  ", "\t x "}},
        // Long lines exercise the eight-bytes-at-a-time path on both sides of a separator.
        LineCase{"LongLines", std::string(37, 'x') + "\r\n" + std::string(16, 'y') + "\xE2\x80\xA8" + "z",
                 {std::string_view("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"), "yyyyyyyyyyyyyyyy", "z"}}),
    [](const auto &info) { return std::string(info.param.name); });

// The line rule written the plain way, one byte after the other.
Lines referenceLines(std::string_view text) {
    Lines lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x0A && c <= 0x0D) length = 1;
        else if (text.substr(i, 2) == "\xC2\x85") length = 2;
        else if (text.substr(i, 3) == "\xE2\x80\xA8" || text.substr(i, 3) == "\xE2\x80\xA9") length = 3;
        if (length == 0) {
            ++i;
            continue;
        }
        if (i > start) lines.push_back(text.substr(start, i - start));
        i += length;
        start = i;
    }
    if (text.size() > start) lines.push_back(text.substr(start));
    return lines;
}

TEST(TextLinesTest, SeparatorsAreFoundAtEveryPositionOfTheWideSteps) {
    const char *pieces[] = {"\n", "\r\n", "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xC2\xA0", "\xE2\x80\xAA",
                            "\xC3\xA9", "\xE2\x80", "\xC2", "\t", "\v\f"};
    for (const char *first : pieces) {
        for (const char *second : pieces) {
            for (std::size_t offset = 0; offset < 40; ++offset) {
                const std::string text = std::string(offset, 'a') + first + std::string(offset % 7, 'b') + second + "c";
                EXPECT_EQ(splitLines(text), referenceLines(text)) << testing::PrintToString(text);
            }
        }
    }
}

TEST(TextLinesTest, ByteOrderMarkIsRemovedOnlyAtTheStart) {
    EXPECT_EQ(withoutByteOrderMark("\xEF\xBB\xBFtime,lat"), "time,lat");
    EXPECT_EQ(withoutByteOrderMark("time\xEF\xBB\xBF"), "time\xEF\xBB\xBF");
    EXPECT_EQ(withoutByteOrderMark("\xEF\xBB"), "\xEF\xBB");
}

TEST(TextLinesTest, SplitFieldsKeepsEmptyFieldsAndReusesTheVector) {
    std::vector<std::string_view> fields{"stale"};
    splitFields("a,,b ,", fields);
    EXPECT_EQ(fields, (Lines{"a", "", "b ", ""}));
    splitFields("", fields);
    EXPECT_EQ(fields, (Lines{""}));
    splitFields("\"x,y\"", fields); // no quoting
    EXPECT_EQ(fields, (Lines{"\"x", "y\""}));
}

TEST(TextLinesTest, ColumnNamesAreTrimmedOfSpaceSeparatorsAndTabsOnly) {
    EXPECT_EQ(trimmedColumnName(" \t time \t"), "time");
    // U+00A0, U+1680, U+2000, U+200A, U+202F, U+205F, U+3000 on both sides.
    EXPECT_EQ(trimmedColumnName("\xC2\xA0\xE1\x9A\x80\xE2\x80\x80\xE2\x80\x8A" "velD"
                                "\xE2\x80\xAF\xE2\x81\x9F\xE3\x80\x80"),
              "velD");
    EXPECT_EQ(trimmedColumnName("\xE2\x80\x8B" "time"), "\xE2\x80\x8B" "time"); // U+200B is not a space separator
    EXPECT_EQ(trimmedColumnName("time\r"), "time\r");                          // line ends are not trimmed
    EXPECT_EQ(trimmedColumnName("hM SL"), "hM SL");
    EXPECT_EQ(trimmedColumnName("  "), "");
}

TEST(TextLinesTest, ColumnNamesMatchWholeAfterTrimAndLowerCase) {
    EXPECT_TRUE(columnNameEquals("time", "time"));
    EXPECT_TRUE(columnNameEquals("TIME", "time"));
    EXPECT_TRUE(columnNameEquals(" hMSL\t", "hmsl"));
    EXPECT_TRUE(columnNameEquals("\xE3\x80\x80VelD", "veld"));
    EXPECT_FALSE(columnNameEquals("time (utc)", "time"));
    EXPECT_FALSE(columnNameEquals("tim", "time"));
    EXPECT_FALSE(columnNameEquals("\xC4\xB0" "me", "time")); // U+0130 lower-cases to "i" and a combining dot
}

} // namespace
} // namespace korvanta
