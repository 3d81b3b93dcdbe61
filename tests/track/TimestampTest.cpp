#include "track/Timestamp.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace korvanta {
namespace {

constexpr std::int64_t second = 1'000'000;
constexpr std::int64_t base = 1'689'431'405 * second; // 2023-07-15T14:30:05Z

struct TimeCase {
    std::string text;
    std::optional<std::int64_t> microseconds; // none: not a time
};

std::optional<std::int64_t> microsecondsOf(std::optional<Instant> instant) {
    return instant ? std::optional(instant->microseconds) : std::nullopt;
}

void PrintTo(const TimeCase &c, std::ostream *os) {
    *os << testing::PrintToString(c.text);
}

class ParseTimestampTest : public testing::TestWithParam<TimeCase> {};

TEST_P(ParseTimestampTest, ReadsRfc3339WithAndWithoutFraction) {
    EXPECT_EQ(microsecondsOf(parseTimestamp(GetParam().text)), GetParam().microseconds) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Accepted, ParseTimestampTest,
    testing::Values(TimeCase{"2023-07-15T14:30:05Z", base}, TimeCase{"2023-07-15T14:30:05.2Z", base + 200000},
                    TimeCase{"2023-07-15T14:30:05.20Z", base + 200000},
                    TimeCase{"2023-07-15T14:30:05.123Z", base + 123000},
                    TimeCase{"2023-07-15T14:30:05.123456Z", base + 123456},
                    TimeCase{"2023-07-15T14:30:05.123456789Z", base + 123456}, // beyond microseconds: cut off
                    TimeCase{"2023-07-15T16:30:05+02:00", base},
                    TimeCase{"2023-07-15T09:00:05.5-05:30", base + 500000},
                    TimeCase{"2023-07-15T14:30:05+00:00", base}, TimeCase{"2023-07-15T14:30:05-00:00", base},
                    TimeCase{"1970-01-01T00:00:00Z", 0}, TimeCase{"1969-12-31T23:59:59.5Z", -500000},
                    TimeCase{"2000-01-01T00:00:00Z", 946'684'800 * second},
                    TimeCase{"2024-02-29T23:59:59Z", 1'709'251'199 * second},
                    TimeCase{"2000-02-29T00:00:00+23:59", 951'782'400 * second - 86'340 * second}));

INSTANTIATE_TEST_SUITE_P(
    Rejected, ParseTimestampTest,
    testing::Values(TimeCase{"2023-07-15T14:30:05", {}}, TimeCase{"2023-07-15T14:30:05.123", {}},
                    TimeCase{"2023-07-15t14:30:05Z", {}}, TimeCase{"2023-07-15T14:30:05z", {}},
                    TimeCase{"2023-07-15 14:30:05Z", {}}, TimeCase{"2023-07-15T14:30:05.Z", {}},
                    TimeCase{"2023-07-15T14:30:05.1234567890Z", {}}, TimeCase{"2023-07-15T14:30:05,5Z", {}},
                    TimeCase{" 2023-07-15T14:30:05Z", {}}, TimeCase{"2023-07-15T14:30:05Z ", {}},
                    TimeCase{"2023-07-15T14:30:05Z\r", {}}, TimeCase{"2023-07-15T14:30:05+0200", {}},
                    TimeCase{"2023-07-15T14:30:05+02", {}}, TimeCase{"2023-07-15T14:30:05+24:00", {}},
                    TimeCase{"2023-07-15T14:30:05+02:60", {}}, TimeCase{"2023-07-15T14:30:05+02:00Z", {}},
                    TimeCase{"2023-13-15T14:30:05Z", {}}, TimeCase{"2023-00-15T14:30:05Z", {}},
                    TimeCase{"2023-02-29T14:30:05Z", {}}, TimeCase{"2023-04-31T14:30:05Z", {}},
                    TimeCase{"2023-07-00T14:30:05Z", {}}, TimeCase{"2023-07-15T24:00:00Z", {}},
                    TimeCase{"2023-07-15T14:60:05Z", {}}, TimeCase{"2023-07-15T14:30:60Z", {}},
                    TimeCase{"23-07-15T14:30:05Z", {}}, TimeCase{"2023-7-15T14:30:05Z", {}},
                    TimeCase{"2023-07-15T14:30:5Z", {}}, TimeCase{"+023-07-15T14:30:05Z", {}},
                    TimeCase{"2023-07-15T14:30:05.-1Z", {}}, TimeCase{"", {}}, TimeCase{"Z", {}}));

TEST(TimestampParserTest, GivesWhatParseTimestampGivesForEveryTimeInTurn) {
    const std::vector<std::string> texts{"2023-07-15T14:30:05.2Z",
                                         "2023-07-15T14:30:05.4Z",
                                         "2023-07-15T14:59:59.8Z",
                                         "2023-07-15T14:60:00Z",
                                         "2023-07-15T14:30:05",
                                         "2023-07-15T14:30:05.4+02:00",
                                         "2023-07-15T15:00:00Z",
                                         "2023-07-15T14:00:00Z",
                                         "2023-07-15T24:00:00Z",
                                         "2023-07-15T24:00:00Z",
                                         "2023-02-29T14:30:05Z",
                                         "2024-02-29T14:30:05Z",
                                         "2023-07-15T14",
                                         "2023-07-15T14:30:05Z",
                                         "2023-07-16T14:30:05Z",
                                         "2023-07-15x14:30:05Z",
                                         "2023-07-15T14:30:05.1234567890Z",
                                         "2023-07-15T14:30:05.123456789Z",
                                         ""};
    TimestampParser parser;
    for (const std::string &text : texts)
        EXPECT_EQ(microsecondsOf(parser(text)), microsecondsOf(parseTimestamp(text))) << text;
}

// The reader reads each time in place and takes it when it ends where its field does; the parser keeps the
// minute of the last valid time, never an invalid one.
TEST(TimestampParserTest, ReadsInPlaceExactlyTheTimesParseTimestampReads) {
    const std::vector<std::string> texts{"2023-07-15T14:30:05.2Z",
                                         "2023-07-15T14:30:05.4Z",
                                         "2023-07-15T14:30:59.8Z",
                                         "2023-07-15T14:31:00Z",
                                         "2023-07-15T14:60:00Z",
                                         "2023-07-15T14:60:00Z",
                                         "2023-07-15T14:31:60Z",
                                         "2023-07-15T14:31:05.4+02:00",
                                         "2023-07-15T14:31:05.4+02:0",
                                         "2023-07-15T14:31:05.",
                                         "2023-07-15T14:31:05.1234567890Z",
                                         "2023-07-15T14:31:05.123456789Z",
                                         "2023-07-16T14:31:05Z",
                                         "2023-02-29T14:31:05Z",
                                         "2023-02-29T14:31:05Z",
                                         "2023-07-15T14:31",
                                         "2023-07-15T14:31:05",
                                         "2023-07-15T14:31:05Z "};
    for (const char *follower : {"", ",", ",2023-07-15T14:30:05Z,1"}) {
        TimestampParser parser;
        for (const std::string &text : texts) {
            const std::string row = text + follower;
            Instant instant;
            const char *const stop = parser.read(row.data(), row.data() + row.size(), instant);
            const std::optional<Instant> whole = parseTimestamp(text);
            EXPECT_EQ(stop == row.data() + text.size(), whole.has_value()) << row;
            if (whole) {
                EXPECT_EQ(instant, *whole) << row;
            }
        }
    }
}

class ParseTimestampLenientTest : public testing::TestWithParam<TimeCase> {};

TEST_P(ParseTimestampLenientTest, FallsBackToWholeSecondsWithoutAnyPointAndDigits) {
    EXPECT_EQ(microsecondsOf(parseTimestampLenient(GetParam().text)), GetParam().microseconds)
        << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseTimestampLenientTest,
    testing::Values(TimeCase{"2023-07-15T14:30:05.25Z", base + 250000},
                    TimeCase{"2023-07-15T14:30:05Z", base},
                    // Ten fraction digits: only the third step reads it, at whole seconds.
                    TimeCase{"2023-07-15T14:30:05.1234567890Z", base},
                    // "\d" is any Unicode decimal digit: ARABIC-INDIC ONE TWO and FULLWIDTH DIGIT THREE.
                    TimeCase{"2023-07-15T14:30:05.\xD9\xA1\xD9\xA2\xEF\xBC\x93Z", base},
                    TimeCase{"2023-07-15T14:30:05.5.5+02:00", base - 7200 * second},
                    TimeCase{"2023-07-15T14:30:05.1.Z", {}}, TimeCase{"2023-07-15T14:30:05.Z", {}},
                    TimeCase{"2023-07-15T14:30:05.5", {}}, TimeCase{"2023-07-15T14:30:05.5z", {}},
                    TimeCase{"2023-07-15T14:30:05." + std::string(40, '7') + "Z", base},
                    TimeCase{"2023-07-15T14:30:05.\xD9Z", {}} /* a broken sequence is no digit */,
                    TimeCase{"", {}}));

} // namespace
} // namespace korvanta
