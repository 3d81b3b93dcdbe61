#include "track/FlySightReader.h"

#include "track/TextLines.h"
#include "track/Timestamp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace korvanta {
namespace {

using Lines = std::vector<std::string>;

std::string joined(const Lines &lines, const std::string &lineEnd = "\n") {
    std::string text;
    for (const std::string &line : lines)
        text += line + lineEnd;
    return text;
}

const std::string header = "time,lat,lon,hMSL,velN,velE,velD,hAcc,vAcc,sAcc,heading,cAcc,gpsFix,numSV";
const std::string units = ",(deg),(deg),(m),(m/s),(m/s),(m/s),(m),(m),(m/s),(deg),(deg),,";
const std::string row1 = "2018-02-24T14:43:39.00Z,28.2200180,-82.1498731,74.233,0.26,0.19,-0.24,126.790,96.959,"
                         "6.68,12.5,180.0,3,5";
const std::string row2 = "2018-02-24T14:43:39.20Z,28.2199532,-82.1499063,70.292,0.45,0.12,-0.34,78.623,51.674,"
                         "3.74,0.0,141.4,2,4";
const std::string row3 = "2018-02-24T14:43:39.40Z,28.2199261,-82.1499684,64.091,0.38,0.12,-0.23,77.827,55.330,"
                         "3.16,0.0,141.4,3,6";

const std::string taggedHead = "$FLYS,1\n$VAR,FIRMWARE_VER,v2023.07.01\n"
                               "$COL,GNSS,time,lat,lon,hMSL,velN,velE,velD,hAcc,vAcc,sAcc,numSV\n"
                               "$UNIT,GNSS,,deg,deg,m,m/s,m/s,m/s,m,m,m/s,\n";
const std::string taggedRow1 = "$GNSS,2023-07-29T13:46:06.400Z,50.2506405,18.8180392,4536.737,50.47,-52.93,0.54,"
                               "5.897,10.845,1.69,13";
const std::string taggedRow2 = "$GNSS,2023-07-29T13:46:06.600Z,50.2507293,18.8178882,4536.129,49.99,-53.20,0.85,"
                               "5.910,10.831,1.78,12";

FlySightParseError::Code errorOf(const std::string &text) {
    try {
        parseFlySightFile(text, "x");
    } catch (const FlySightParseError &error) {
        return error.code();
    }
    ADD_FAILURE() << "no error for:\n" << text;
    return FlySightParseError::Code(-1);
}

// The samples' values (not their identifiers) in a form that compares and prints.
std::vector<std::string> described(const std::vector<FlySightDataPoint> &samples) {
    std::vector<std::string> texts;
    for (const FlySightDataPoint &s : samples) {
        texts.push_back(testing::PrintToString(std::vector<double>{
                            static_cast<double>(s.time.microseconds), s.coordinate.latitude, s.coordinate.longitude,
                            s.altitudeMSL, s.velocityNorth, s.velocityEast, s.velocityDown, s.horizontalAccuracy,
                            s.verticalAccuracy, s.speedAccuracy, s.heading, s.headingAccuracy}) +
                        " fix " + std::to_string(s.gpsFix) + " sv " + std::to_string(s.numSatellites));
    }
    return texts;
}

std::vector<std::string> samplesOf(const std::string &text) { return described(parseFlySightFile(text, "x").dataPoints); }

TEST(FlySightReader, ReadsEveryFieldOfAPlainRowAsWritten) {
    const FlySightFile file = parseFlySightFile(joined({header, units, row1, row2}), "Sunset load");
    EXPECT_EQ(file.fileName, "Sunset load");
    ASSERT_EQ(file.dataPoints.size(), 2u);
    const FlySightDataPoint &s = file.dataPoints[0];
    EXPECT_EQ(s.time, parseTimestamp("2018-02-24T14:43:39.00Z"));
    EXPECT_EQ(s.coordinate, (Coordinate{28.2200180, -82.1498731}));
    EXPECT_EQ(s.altitudeMSL, 74.233);
    EXPECT_EQ(s.velocityNorth, 0.26);
    EXPECT_EQ(s.velocityEast, 0.19);
    EXPECT_EQ(s.velocityDown, -0.24);
    EXPECT_EQ(s.horizontalAccuracy, 126.790);
    EXPECT_EQ(s.verticalAccuracy, 96.959);
    EXPECT_EQ(s.speedAccuracy, 6.68);
    EXPECT_EQ(s.heading, 12.5);
    EXPECT_EQ(s.headingAccuracy, 0); // no headAcc column ("cAcc" is not a known name)
    EXPECT_EQ(s.gpsFix, 3);
    EXPECT_EQ(s.numSatellites, 5);
    EXPECT_EQ(file.dataPoints[1].gpsFix, 2);
    EXPECT_EQ(file.dataPoints[1].time.microseconds - s.time.microseconds, 200000);
}

TEST(FlySightReader, EveryReadMakesNewIdentifiers) {
    const std::string text = joined({header, units, row1, row2, row3});
    const FlySightFile first = parseFlySightFile(text, "a");
    const FlySightFile second = parseFlySightFile(text, "a");
    EXPECT_NE(first.id, second.id);
    std::set<Uuid> ids;
    for (const FlySightFile *file : {&first, &second})
        for (const FlySightDataPoint &sample : file->dataPoints)
            ids.insert(sample.id);
    EXPECT_EQ(ids.size(), 6u);
}

TEST(FlySightReader, ErrorsCarryTheirMessages) {
    EXPECT_STREQ(FlySightParseError(FlySightParseError::invalidFormat).what(), "Invalid FlySight CSV format");
    EXPECT_STREQ(FlySightParseError(FlySightParseError::noData).what(), "No data points found");
    EXPECT_EQ(FlySightParseError(FlySightParseError::noData), FlySightParseError(FlySightParseError::noData));
}

TEST(FlySightReader, NeedsThreeNonEmptyLines) {
    EXPECT_EQ(errorOf(""), FlySightParseError::invalidFormat);
    EXPECT_EQ(errorOf(joined({header})), FlySightParseError::invalidFormat);
    EXPECT_EQ(errorOf(joined({header, units})), FlySightParseError::invalidFormat);
    EXPECT_EQ(errorOf(joined({header, "", "\r\n", units}, "\r\n")), FlySightParseError::invalidFormat);
    EXPECT_EQ(samplesOf(joined({header, units, row1})).size(), 1u);
    // Three lines but no row that gives a sample.
    EXPECT_EQ(errorOf(joined({header, units, "junk"})), FlySightParseError::noData);
    // A line of spaces counts as a line (and is a row that gives nothing).
    EXPECT_EQ(errorOf(joined({header, units, "   "})), FlySightParseError::noData);
}

TEST(FlySightReader, LineEndsAndBlankLinesChangeNothing) {
    const std::vector<std::string> expected = samplesOf(joined({header, units, row1, row2, row3}));
    ASSERT_EQ(expected.size(), 3u);
    EXPECT_EQ(samplesOf(joined({header, units, row1, row2, row3}, "\r\n")), expected);
    EXPECT_EQ(samplesOf(joined({header, units, row1, row2, row3}, "\r")), expected);
    EXPECT_EQ(samplesOf(joined({header, units, row1, row2, row3}, "\xE2\x80\xA8")), expected);
    EXPECT_EQ(samplesOf(header + "\n\n\r\n" + units + "\n\n" + row1 + "\n\n\n" + row2 + "\r\n\r\n" + row3), expected);
    EXPECT_EQ(samplesOf("\n\n" + header + "\n" + units + "\n" + row1 + "\n" + row2 + "\n" + row3 + "\n\n"), expected);
    // A leading byte-order mark is skipped, so the first name is still "time".
    EXPECT_EQ(samplesOf("\xEF\xBB\xBF" + joined({header, units, row1, row2, row3})), expected);
}

TEST(FlySightReader, TheSecondLineIsAlwaysSkipped) {
    EXPECT_EQ(samplesOf(joined({header, row1, row2, row3})), samplesOf(joined({header, units, row2, row3})));
}

TEST(FlySightReader, HeaderNamesAreTrimmedLowerCasedAndMatchedWhole) {
    const std::string rows = joined({units, "2018-02-24T14:43:39Z,1,2,3,4,5,6"});
    for (const char *name : {"time", "TIME", "Time", " time ", "\ttime", "time\xC2\xA0", "\xE3\x80\x80time"}) {
        const std::vector<std::string> samples =
            samplesOf(std::string(name) + ",LAT, lon ,HMSL,veln,VELE,velD\n" + rows);
        EXPECT_EQ(samples.size(), 1u) << name;
    }
    EXPECT_EQ(errorOf("time (utc),lat,lon,hMSL,velN,velE,velD\n" + rows), FlySightParseError::invalidFormat);
}

TEST(FlySightReader, ALaterDuplicateColumnWins) {
    const FlySightFile file =
        parseFlySightFile("time,lat,lon,hMSL,velN,velE,velD,lat\n" + units + "\n" +
                              "2018-02-24T14:43:39Z,1,2,3,4,5,6,7\n",
                          "x");
    ASSERT_EQ(file.dataPoints.size(), 1u);
    EXPECT_EQ(file.dataPoints[0].coordinate.latitude, 7);
    // The earlier "lat" is an unknown column now: junk there does not matter.
    EXPECT_EQ(samplesOf("time,lat,lon,hMSL,velN,velE,velD,lat\nu\n2018-02-24T14:43:39Z,x,2,3,4,5,6,7\n").size(), 1u);
}

struct HeaderCase {
    const char *name;
    std::string header;
    FlySightParseError::Code error;
};

void PrintTo(const HeaderCase &c, std::ostream *os) { *os << '"' << c.header << '"'; }

class MissingColumnTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(MissingColumnTest, DecidesTheError) {
    EXPECT_EQ(errorOf(GetParam().header + "\nunits\n2018-02-24T14:43:39Z,1,2,3,4,5,6\n"), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Header, MissingColumnTest,
    testing::Values(HeaderCase{"NoVelN", "time,lat,lon,hMSL,x,velE,velD", FlySightParseError::noData},
                    HeaderCase{"NoVelE", "time,lat,lon,hMSL,velN,x,velD", FlySightParseError::noData},
                    HeaderCase{"NoTime", "x,lat,lon,hMSL,velN,velE,velD", FlySightParseError::invalidFormat},
                    HeaderCase{"NoLat", "time,x,lon,hMSL,velN,velE,velD", FlySightParseError::invalidFormat},
                    HeaderCase{"NoLon", "time,lat,x,hMSL,velN,velE,velD", FlySightParseError::invalidFormat},
                    HeaderCase{"NoHMSL", "time,lat,lon,x,velN,velE,velD", FlySightParseError::invalidFormat},
                    HeaderCase{"NoVelD", "time,lat,lon,hMSL,velN,velE,x", FlySightParseError::invalidFormat}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FlySightReader, ReadsTheTaggedLayout) {
    const FlySightFile file = parseFlySightFile(
        taggedHead + "$DATA\n$IMU,1.0,2.0,3.0\n" + taggedRow1 + "\n$BARO,99.1,1000\n" + taggedRow2 + "\n", "x");
    ASSERT_EQ(file.dataPoints.size(), 2u);
    const FlySightDataPoint &s = file.dataPoints[0];
    EXPECT_EQ(s.time, parseTimestamp("2023-07-29T13:46:06.400Z"));
    EXPECT_EQ(s.coordinate, (Coordinate{50.2506405, 18.8180392}));
    EXPECT_EQ(s.altitudeMSL, 4536.737);
    EXPECT_EQ(s.velocityDown, 0.54);
    EXPECT_EQ(s.speedAccuracy, 1.69);
    EXPECT_EQ(s.numSatellites, 13);
    EXPECT_EQ(s.gpsFix, 3);
    EXPECT_EQ(s.heading, 0);
}

TEST(FlySightReader, TaggedLayoutRules) {
    const std::string data = "$DATA\n" + taggedRow1 + "\n" + taggedRow2 + "\n";
    // The last "$COL,GNSS," line before "$DATA" wins whole: here it names "lat" and "lon" the other way round.
    const FlySightFile swapped = parseFlySightFile(
        taggedHead + "$COL,GNSS,time,lon,lat,hMSL,velN,velE,velD\n" + data, "x");
    ASSERT_EQ(swapped.dataPoints.size(), 2u);
    EXPECT_EQ(swapped.dataPoints[0].coordinate, (Coordinate{18.8180392, 50.2506405}));
    EXPECT_EQ(swapped.dataPoints[0].numSatellites, 0); // the second line names no numSV
    // A second line without the required names replaces a good first one.
    EXPECT_EQ(errorOf(taggedHead + "$COL,GNSS,time,lat\n" + data), FlySightParseError::invalidFormat);
    // No "$COL,GNSS," line, no "$DATA" line, or a "$DATA" line with more on it.
    EXPECT_EQ(errorOf("$FLYS,1\n$UNIT,GNSS,x\n" + data), FlySightParseError::invalidFormat);
    EXPECT_EQ(errorOf(taggedHead + taggedRow1 + "\n" + taggedRow2 + "\n"), FlySightParseError::invalidFormat);
    EXPECT_EQ(errorOf(taggedHead + "$DATA \n" + taggedRow1 + "\n"), FlySightParseError::invalidFormat);
    // Other sensors' "$COL" lines are not column maps; a "$COL,GNSS," line after "$DATA" changes nothing.
    EXPECT_EQ(samplesOf(taggedHead + "$COL,IMU,time,wx,wy\n" + data + "$COL,GNSS,time,lon,lat,hMSL,velN,velE,velD\n"),
              samplesOf(taggedHead + data));
    // A "$GNSS," line before "$DATA" is not a sample.
    EXPECT_EQ(samplesOf(taggedHead + taggedRow1 + "\n" + data).size(), 2u);
    // "$DATA" with nothing after it that gives a sample.
    EXPECT_EQ(errorOf(taggedHead + "$DATA\n$IMU,1\n$GNSS\n"), FlySightParseError::noData);
}

TEST(FlySightReader, TheFirstLineChoosesTheLayout) {
    // "$FLYS" selects the tagged layout even when a plain header follows (and there is no "$DATA").
    EXPECT_EQ(errorOf("$FLYS,1\n" + joined({header, units, row1})), FlySightParseError::invalidFormat);
    // The test is case-sensitive and on line 1 only.
    EXPECT_EQ(errorOf("$flys,1\n" + taggedHead.substr(8) + "$DATA\n" + taggedRow1 + "\n"),
              FlySightParseError::invalidFormat);
    EXPECT_EQ(samplesOf("\n\r\n" + taggedHead + "$DATA\n" + taggedRow1 + "\n").size(), 1u);
}

// One row of a file with the columns time,lat,lon,hMSL,velN,velE,velD,hAcc,gpsFix,numSV.
struct RowCase {
    const char *name;
    std::string row;
    bool isSample;
    double hAcc = 0;
    std::int64_t gpsFix = 3;
    std::int64_t numSV = 0;
};

void PrintTo(const RowCase &c, std::ostream *os) { *os << '"' << c.row << '"'; }

class RowTest : public testing::TestWithParam<RowCase> {};

TEST_P(RowTest, AppliesTheFieldRules) {
    const RowCase &c = GetParam();
    const std::string text = "time,lat,lon,hMSL,velN,velE,velD,hAcc,gpsFix,numSV\nunits\n" + c.row + "\n";
    if (!c.isSample) {
        EXPECT_EQ(errorOf(text), FlySightParseError::noData);
        return;
    }
    const FlySightFile file = parseFlySightFile(text, "x");
    ASSERT_EQ(file.dataPoints.size(), 1u);
    EXPECT_EQ(file.dataPoints[0].horizontalAccuracy, c.hAcc);
    EXPECT_EQ(file.dataPoints[0].gpsFix, c.gpsFix);
    EXPECT_EQ(file.dataPoints[0].numSatellites, c.numSV);
    EXPECT_TRUE(std::isfinite(file.dataPoints[0].coordinate.latitude));
}

#define T "2018-02-24T14:43:39Z"
INSTANTIATE_TEST_SUITE_P(
    Fields, RowTest,
    testing::Values(
        RowCase{"Plain", T ",1,2,3,4,5,6,7.5,4,9", true, 7.5, 4, 9},
        RowCase{"ShortDecimalForms", T ",-1.,.5,3e2,+4,0x1p3,-6,7.,4,9", true, 7, 4, 9},
        RowCase{"SpaceBeforeRequired", T ", 1,2,3,4,5,6,7,4,9", false},
        RowCase{"SpaceAfterRequired", T ",1,2,3,4,5,6 ,7,4,9", false},
        RowCase{"SpaceAroundOptional", T ",1,2,3,4,5,6, 7,4,9", true, 0, 4, 9},
        RowCase{"CommaDecimalOptional", T ",1,2,3,4,5,6,7,5,4,9", true, 7, 5, 4},
        RowCase{"EmptyRequired", T ",1,,3,4,5,6,7,4,9", false},
        RowCase{"LetterRequired", T ",1,2,3,x,5,6,7,4,9", false},
        RowCase{"InfinityRequired", T ",inf,2,3,4,5,6,7,4,9", false},
        RowCase{"NanRequired", T ",1,2,3,4,5,NaN,7,4,9", false},
        RowCase{"OverflowRequired", T ",1,2,1e999,4,5,6,7,4,9", false},
        RowCase{"UnderflowRequired", T ",1e-999,2,3,4,5,6,7,4,9", true, 7, 4, 9},
        RowCase{"InfinityOptional", T ",1,2,3,4,5,6,-Infinity,4,9", true, 0, 4, 9},
        RowCase{"NanOptional", T ",1,2,3,4,5,6,nan,4,9", true, 0, 4, 9},
        RowCase{"GpsFixEmpty", T ",1,2,3,4,5,6,7,,9", true, 7, 3, 9},
        RowCase{"GpsFixDecimal", T ",1,2,3,4,5,6,7,3.0,9", true, 7, 3, 9},
        RowCase{"GpsFixLetter", T ",1,2,3,4,5,6,7,a,9", true, 7, 3, 9},
        RowCase{"GpsFixPlus", T ",1,2,3,4,5,6,7,+4,9", true, 7, 4, 9},
        RowCase{"NumSvTrailingSpace", T ",1,2,3,4,5,6,7,4,12 ", true, 7, 4, 0},
        RowCase{"NumSvCarriageReturnIsALineEnd", T ",1,2,3,4,5,6,7,4,12\r", true, 7, 4, 12},
        RowCase{"NumSvTooLarge", T ",1,2,3,4,5,6,7,4,9223372036854775808", true, 7, 4, 0},
        RowCase{"ShorterThanOptional", T ",1,2,3,4,5,6", true, 0, 3, 0},
        RowCase{"ShorterThanRequired", T ",1,2,3,4,5", false},
        RowCase{"LongerThanHeader", T ",1,2,3,4,5,6,7,4,9,extra,,", true, 7, 4, 9},
        RowCase{"TimeWithoutZone", "2018-02-24T14:43:39.20,1,2,3,4,5,6,7,4,9", false},
        RowCase{"TimeWithSpace", T " ,1,2,3,4,5,6,7,4,9", false},
        RowCase{"TimeEmpty", ",1,2,3,4,5,6,7,4,9", false},
        RowCase{"TimeFractionOneDigit", "2018-02-24T14:43:39.2Z,1,2,3,4,5,6,7,4,9", true, 7, 4, 9},
        RowCase{"TimeFractionThreeDigits", "2018-02-24T14:43:39.200Z,1,2,3,4,5,6,7,4,9", true, 7, 4, 9},
        RowCase{"TimeWithOffset", "2018-02-24T15:43:39+01:00,1,2,3,4,5,6,7,4,9", true, 7, 4, 9}),
    [](const auto &info) { return std::string(info.param.name); });
#undef T

TEST(FlySightReader, TimesWithAndWithoutFractionAreRead) {
    const FlySightFile file = parseFlySightFile(
        "time,lat,lon,hMSL,velN,velE,velD\nu\n"
        "2018-02-24T14:43:39Z,1,2,3,4,5,6\n2018-02-24T14:43:39.2Z,1,2,3,4,5,6\n"
        "2018-02-24T14:43:39.25Z,1,2,3,4,5,6\n2018-02-24T14:43:39.250Z,1,2,3,4,5,6\n"
        "2018-02-24T14:43:39.250,1,2,3,4,5,6\n2018-02-24T15:00:00.000Z,1,2,3,4,5,6\n",
        "x");
    ASSERT_EQ(file.dataPoints.size(), 5u);
    const std::int64_t start = file.dataPoints[0].time.microseconds;
    std::vector<std::int64_t> offsets;
    for (const FlySightDataPoint &sample : file.dataPoints)
        offsets.push_back(sample.time.microseconds - start);
    EXPECT_EQ(offsets, (std::vector<std::int64_t>{0, 200000, 250000, 250000, 981'000'000}));
}

TEST(FlySightReader, FieldValueGivesTheRawFieldOrNone) {
    const ColumnIndex index = buildColumnIndex({"Time", "x", " lat\t", "lon"});
    EXPECT_EQ(index[ColumnKey::time], 0u);
    EXPECT_EQ(index[ColumnKey::lat], 2u);
    EXPECT_EQ(index[ColumnKey::lon], 3u);
    EXPECT_FALSE(index.contains(ColumnKey::hMSL));
    const std::vector<std::string_view> fields{"t", "junk", " 5 ", "6"};
    EXPECT_EQ(fieldValue(ColumnKey::lat, index, fields), " 5 ");
    EXPECT_EQ(fieldValue(ColumnKey::hMSL, index, fields), std::nullopt);
    EXPECT_EQ(fieldValue(ColumnKey::lon, index, {"t", "junk", "5"}), std::nullopt);
}

// The reader reads each row in one pass; parseDataRow reads the fields splitFields makes. Both must give
// the same sample for any row, whatever its fields hold.
TEST(FlySightReader, ReadsEveryRowAsParseDataRowDoes) {
    const std::vector<std::string> names{"time", "lat", "lon", "hMSL", "velN", "velE", "velD", "hAcc",
                                         "gpsFix", "numSV", "heading", "other", "vAcc", "sAcc", "headAcc"};
    const std::vector<std::string> tokens{
        "", "0", "5", "-5", "12.25", "-0.5", ".5", "5.", ".", "-", "+", "+5", "1e3", "1E-2", "1e", "0x1p3", "0x",
        "inf", "-INF", "nan", "nan(1)", "1e999", "1e-999", " 5", "5 ", "1,5", "12345678901234567890", "007",
        "9007199254740993", "0.1234567890123456789012", "--1", "3.0", "a", "\xC2\xA0" "1",
        "2018-02-24T14:43:39.2Z", "2018-02-24T14:43:39Z", "2018-02-24T14:43:39.20", "2018-02-24T14:43:60Z"};
    std::mt19937 random(20240601);
    const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };

    std::vector<std::string_view> nameViews;
    std::size_t sampleCount = 0, rowCount = 0;
    for (int file = 0; file < 40; ++file) {
        // A header of some of the names, in some order, some twice.
        std::vector<std::string> columns;
        const std::size_t count = 7 + pick(12);
        for (std::size_t i = 0; i < count; ++i)
            columns.push_back(names[pick(names.size())]);
        for (const char *required : {"time", "lat", "lon", "hMSL", "velD"})
            columns.insert(columns.begin() + static_cast<std::ptrdiff_t>(pick(columns.size() + 1)), required);
        std::string headerLine;
        for (const std::string &column : columns)
            headerLine += (headerLine.empty() ? "" : ",") + column;
        splitFields(headerLine, nameViews);
        const ColumnIndex index = buildColumnIndex(nameViews);

        std::vector<std::string> rows;
        std::string text = headerLine + "\nunits\n";
        for (int r = 0; r < 60; ++r) {
            // Mostly a good value for the field's column, sometimes any token; mostly all fields, sometimes
            // fewer or more.
            std::string row;
            const std::size_t fieldCount = pick(4) == 0 ? pick(columns.size() + 3) : columns.size();
            for (std::size_t f = 0; f < fieldCount; ++f) {
                const bool isTime = f < columns.size() && columns[f] == "time";
                const std::string good = isTime ? "2018-02-24T14:43:39.2Z"
                                                : std::to_string(pick(1000)) + "." + std::to_string(pick(1000));
                row += (f == 0 ? "" : ",") + (pick(12) == 0 ? tokens[pick(tokens.size())] : good);
            }
            if (row.empty() || splitLines(row).size() != 1 || splitLines(row)[0] != row) continue;
            rows.push_back(row);
            text += row + "\n";
        }

        std::vector<FlySightDataPoint> expected;
        std::vector<std::string_view> fields;
        for (const std::string &row : rows) {
            splitFields(row, fields);
            if (std::optional<FlySightDataPoint> sample = parseDataRow(fields, index)) expected.push_back(*sample);
        }
        std::vector<FlySightDataPoint> actual;
        try {
            actual = parseFlySightFile(text, "x").dataPoints;
        } catch (const FlySightParseError &error) {
            EXPECT_EQ(error.code(), FlySightParseError::noData);
        }
        EXPECT_EQ(described(actual), described(expected)) << text;
        sampleCount += expected.size();
        rowCount += rows.size();
    }
    // Both kinds of row occur often enough to mean something.
    EXPECT_GT(sampleCount, rowCount / 20) << sampleCount << " of " << rowCount;
    EXPECT_LT(sampleCount, rowCount * 9 / 10) << sampleCount << " of " << rowCount;
}

TEST(FlySightReader, ReadsTheFixtures) {
    const auto read = [](const char *name) {
        std::ifstream stream(std::string(KORVANTA_FIXTURES_DIR) + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    };
    const FlySightFile plain = parseFlySightFile(read("reader-plain.csv"), "reader-plain");
    EXPECT_EQ(plain.dataPoints.size(), 4u); // one of the five rows has no zone in its time
    const FlySightFile tagged = parseFlySightFile(read("tagged-basic.csv"), "tagged-basic");
    EXPECT_EQ(tagged.dataPoints.size(), 3u);
}

} // namespace
} // namespace korvanta
