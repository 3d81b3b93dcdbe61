#include "track/FieldSyntax.h"

#include "track/ShortNumberForms.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace korvanta {
namespace {

struct NumberCase {
    std::string field;
    std::optional<double> value; // none: not a number
};

void PrintTo(const NumberCase &c, std::ostream *os) {
    *os << testing::PrintToString(c.field);
}

class ParseNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(ParseNumberTest, ReadsTheWholeFieldInThePosixSyntax) {
    const std::optional<double> value = parseNumber(GetParam().field);
    ASSERT_EQ(value.has_value(), GetParam().value.has_value()) << '"' << GetParam().field << '"';
    if (value) {
        EXPECT_EQ(*value, *GetParam().value) << '"' << GetParam().field << '"';
    }
}

constexpr double infinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Decimal, ParseNumberTest,
                         testing::Values(NumberCase{"5", 5}, NumberCase{"-12.5", -12.5},
                                         NumberCase{"52.1234567", 52.1234567}, NumberCase{"5.", 5},
                                         NumberCase{".5", 0.5}, NumberCase{"-.5", -0.5},
                                         NumberCase{"1e3", 1000}, NumberCase{"1.5E-2", 0.015},
                                         NumberCase{"2e+2", 200}, NumberCase{"007", 7}, NumberCase{"+5", 5},
                                         NumberCase{"+1.5e1", 15}, NumberCase{"-0", -0.0}));

INSTANTIATE_TEST_SUITE_P(HexadecimalAndWords, ParseNumberTest,
                         testing::Values(NumberCase{"0x1p3", 8}, NumberCase{"0X1.8P1", 3},
                                         NumberCase{"-0x10", -16}, NumberCase{"+0x.8", 0.5},
                                         NumberCase{"INF", infinity}, NumberCase{"-inf", -infinity},
                                         NumberCase{"Infinity", infinity},
                                         NumberCase{"+iNfInItY", infinity}));

INSTANTIATE_TEST_SUITE_P(NotANumber, ParseNumberTest,
                         testing::Values(NumberCase{"", {}}, NumberCase{" 5", {}}, NumberCase{"5 ", {}},
                                         NumberCase{"5\r", {}}, NumberCase{"\t5", {}}, NumberCase{"1,5", {}},
                                         NumberCase{"+ 5", {}}, NumberCase{"+-5", {}}, NumberCase{"--5", {}},
                                         NumberCase{".", {}}, NumberCase{"-", {}}, NumberCase{"+", {}},
                                         NumberCase{"e5", {}}, NumberCase{"1e", {}}, NumberCase{"1e+", {}},
                                         NumberCase{"0x", {}}, NumberCase{"0x1p", {}}, NumberCase{"0xg", {}},
                                         NumberCase{"x1", {}}, NumberCase{"in", {}}, NumberCase{"infin", {}},
                                         NumberCase{"nan(1)", {}}, NumberCase{"+nan(x)", {}},
                                         NumberCase{"abc", {}}, NumberCase{std::string("5\0", 2), {}},
                                         NumberCase{"1e999", {}}, NumberCase{"-1e400", {}},
                                         NumberCase{"+1e999", {}}, NumberCase{"0x1p99999", {}}));

TEST(FieldSyntaxTest, NanInAnyCaseIsANumber) {
    for (const char *field : {"nan", "NaN", "-NAN", "+nan"}) {
        const std::optional<double> value = parseNumber(field);
        ASSERT_TRUE(value) << field;
        EXPECT_TRUE(std::isnan(*value)) << field;
    }
}

TEST(FieldSyntaxTest, UnderflowIsStillANumber) {
    EXPECT_EQ(parseNumber("1e-999"), 0.0);
    EXPECT_EQ(parseNumber("+1e-999"), 0.0);
    EXPECT_EQ(parseNumber("4.9406564584124654e-324"), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(parseNumber("1e308"), 1e308);
}

TEST(FieldSyntaxTest, LongFieldsAreReadWhole) {
    EXPECT_EQ(parseNumber("+" + std::string(200, '0') + "1.5"), 1.5);
    EXPECT_EQ(parseNumber(std::string(200, '0') + "2.5"), 2.5);
    EXPECT_EQ(parseNumber("+" + std::string(200, '0') + "1.5 "), std::nullopt);
}

TEST(FieldSyntaxTest, ShortDecimalFormIsReadInPlaceUpToWhatFollowsIt) {
    const auto read = [](std::string_view text) -> std::pair<std::optional<double>, std::size_t> {
        double value = 0;
        const char *stop = readShortDecimal(text.data(), text.data() + text.size(), value);
        if (stop == nullptr) return {std::nullopt, 0};
        return {value, static_cast<std::size_t>(stop - text.data())};
    };
    EXPECT_EQ(read("28.2200180,-82.1"), std::pair(std::optional(28.2200180), std::size_t{10}));
    EXPECT_EQ(read("-0.5"), std::pair(std::optional(-0.5), std::size_t{4}));
    EXPECT_EQ(read("5.,x"), std::pair(std::optional(5.0), std::size_t{2}));
    EXPECT_EQ(read("1e3"), std::pair(std::optional(1.0), std::size_t{1})); // parseNumber decides on the whole
    EXPECT_EQ(read("9007199254740992"), std::pair(std::optional(9007199254740992.0), std::size_t{16}));
    for (const char *text :
         {"", "-", ".", "-.", "+5", " 5", "e5", "9007199254740993", "12345678901234567890"})
        EXPECT_EQ(read(text).first, std::nullopt) << text;
}

// Rows are read up to the first byte of their line end, with no bound: the forms must stop where the
// bounded form stops, whatever newline character follows.
TEST(FieldSyntaxTest, ShortDecimalFormBeforeAStopReadsWhatTheBoundedFormReads) {
    for (const std::string text :
         {"28.2200180,-82.1", "-0.5", "5.,x", ".5", "1e3", "9007199254740992", "", "-", ".", "-.", "+5", " 5",
          "e5", "9007199254740993", "12345678901234567890", "0.5-1", "12.5.3", "1..2", "--1"}) {
        for (const char *stop : {"\n", "\r", "\v", "\xC2\x85", "\xE2\x80\xA8"}) {
            const std::string ended = text + stop;
            double bounded = 0, beforeStop = 0;
            const char *const boundedStop = readShortDecimal(text.data(), text.data() + text.size(), bounded);
            const char *const stopAt = readShortDecimalBeforeStop(ended.data(), beforeStop);
            ASSERT_EQ(boundedStop == nullptr, stopAt == nullptr) << text;
            if (boundedStop == nullptr) continue;
            EXPECT_EQ(boundedStop - text.data(), stopAt - ended.data()) << text;
            EXPECT_EQ(bounded, beforeStop) << text;
        }
    }
}

TEST(FieldSyntaxTest, ShortIntegerFormIsUpToEighteenDigitsBeforeAStop) {
    const auto read = [](const std::string &text) -> std::pair<std::optional<std::int64_t>, std::size_t> {
        const std::string ended = text + "\n";
        std::int64_t value = 0;
        const char *stop = readShortIntegerBeforeStop(ended.data(), value);
        if (stop == nullptr) return {std::nullopt, 0};
        return {value, static_cast<std::size_t>(stop - ended.data())};
    };
    EXPECT_EQ(read("12,3"), std::pair(std::optional<std::int64_t>(12), std::size_t{2}));
    EXPECT_EQ(read("007"), std::pair(std::optional<std::int64_t>(7), std::size_t{3}));
    EXPECT_EQ(read("3.0"), std::pair(std::optional<std::int64_t>(3), std::size_t{1})); // parseInteger decides
    EXPECT_EQ(read("999999999999999999"),
              std::pair(std::optional<std::int64_t>(999'999'999'999'999'999), std::size_t{18}));
    for (const char *text : {"", "+4", "-4", " 4", "a", "9999999999999999999"})
        EXPECT_EQ(read(text).first, std::nullopt) << text;
}

struct IntegerCase {
    std::string field;
    std::optional<std::int64_t> value;
};

void PrintTo(const IntegerCase &c, std::ostream *os) {
    *os << testing::PrintToString(c.field);
}

class ParseIntegerTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(ParseIntegerTest, ReadsASignAndAsciiDigitsThatFit64Bits) {
    EXPECT_EQ(parseInteger(GetParam().field), GetParam().value) << '"' << GetParam().field << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseIntegerTest,
    testing::Values(IntegerCase{"3", 3}, IntegerCase{"+4", 4}, IntegerCase{"-7", -7}, IntegerCase{"012", 12},
                    IntegerCase{"-0", 0}, IntegerCase{"9223372036854775807", INT64_MAX},
                    IntegerCase{"-9223372036854775808", INT64_MIN}, IntegerCase{"9223372036854775808", {}},
                    IntegerCase{"-9223372036854775809", {}}, IntegerCase{"99999999999999999999", {}},
                    IntegerCase{"", {}}, IntegerCase{"+", {}}, IntegerCase{"-", {}}, IntegerCase{"+-4", {}},
                    IntegerCase{"3.0", {}}, IntegerCase{"12 ", {}}, IntegerCase{" 12", {}},
                    IntegerCase{"a", {}}, IntegerCase{"1e3", {}},
                    IntegerCase{"\xD9\xA3", {}} /* ARABIC-INDIC DIGIT THREE */));

} // namespace
} // namespace korvanta
