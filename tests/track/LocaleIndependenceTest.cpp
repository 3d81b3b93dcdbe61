#include "track/FieldSyntax.h"
#include "track/FlySightReader.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale.h>
#include <string>
#include <vector>

namespace korvanta {
namespace {

// Rows whose numbers take both of parseNumber's paths: the short decimal form, and strtod_l for a leading
// '+', the hexadecimal form and a comma that a German strtod would take as the decimal separator.
const std::string text = "time,lat,lon,hMSL,velN,velE,velD,hAcc,vAcc,sAcc,heading\n"
                         "units\n"
                         "2018-02-24T14:43:39.20Z,28.2200180,-82.1498731,74.233,+0.26,0x1.8p1,-0.24,1e2,+1,5,1.5\n"
                         "2018-02-24T14:43:39.40Z,28.5,-82.25,1,5,0.5,+2.5e-1,+1,5,7,-3.75\n"
                         "2018-02-24T14:43:39.60Z,1,5,1,2,3,4,5,6,7,8\n";

std::vector<std::vector<double>> valuesOf(const FlySightFile &file) {
    std::vector<std::vector<double>> values;
    for (const FlySightDataPoint &s : file.dataPoints)
        values.push_back({static_cast<double>(s.time.microseconds), s.coordinate.latitude, s.coordinate.longitude,
                          s.altitudeMSL, s.velocityNorth, s.velocityEast, s.velocityDown, s.horizontalAccuracy,
                          s.verticalAccuracy, s.speedAccuracy, s.heading});
    return values;
}

std::vector<std::optional<double>> numbersOf(const std::vector<std::string> &fields) {
    std::vector<std::optional<double>> numbers;
    for (const std::string &field : fields)
        numbers.push_back(parseNumber(field));
    return numbers;
}

const std::vector<std::string> fields{"1,5", "+1,5", "1.5", "+1.5", "0x1.8p1", "-0x1,8p1", "1e3", "+inf"};

class LocaleIndependenceTest : public testing::Test {
protected:
    void SetUp() override {
        expectedValues_ = valuesOf(parseFlySightFile(text, "x"));
        expectedNumbers_ = numbersOf(fields);
        ASSERT_EQ(expectedValues_.size(), 3u);
    }

    std::vector<std::vector<double>> expectedValues_;
    std::vector<std::optional<double>> expectedNumbers_;
};

TEST_F(LocaleIndependenceTest, ProcessLocaleWithCommaDecimalsChangesNothing) {
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no de_DE.UTF-8 locale installed";
    const std::string decimalPoint = std::localeconv()->decimal_point;
    const std::vector<std::vector<double>> values = valuesOf(parseFlySightFile(text, "x"));
    const std::vector<std::optional<double>> numbers = numbersOf(fields);
    std::setlocale(LC_ALL, saved.c_str());

    ASSERT_EQ(decimalPoint, ","); // the test means something only under a comma-decimal locale
    EXPECT_EQ(values, expectedValues_);
    EXPECT_EQ(numbers, expectedNumbers_);
    EXPECT_EQ(numbers[0], std::nullopt);
    EXPECT_EQ(numbers[1], std::nullopt);
    EXPECT_EQ(numbers[3], 1.5);
}

TEST_F(LocaleIndependenceTest, ThreadLocaleWithCommaDecimalsChangesNothing) {
    const locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
    if (german == static_cast<locale_t>(nullptr)) GTEST_SKIP() << "no de_DE.UTF-8 locale installed";
    const locale_t previous = uselocale(german);
    const std::string decimalPoint = std::localeconv()->decimal_point;
    const std::vector<std::vector<double>> values = valuesOf(parseFlySightFile(text, "x"));
    const std::vector<std::optional<double>> numbers = numbersOf(fields);
    uselocale(previous);
    freelocale(german);

    ASSERT_EQ(decimalPoint, ",");
    EXPECT_EQ(values, expectedValues_);
    EXPECT_EQ(numbers, expectedNumbers_);
}

} // namespace
} // namespace korvanta
