#include "core/ValueTexts.h"

#include "core/AdaptiveColor.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <tuple>

namespace korvanta {
namespace {

TEST(ValueTexts, FixedTextRoundsLikePrintf) {
    // Exact binary ties go to the even digit; values that only look like ties round by their binary value.
    const std::tuple<double, int, const char *> cases[] = {
        {0.5, 0, "0"},      {1.5, 0, "2"},        {2.5, 0, "2"},
        {-2.5, 0, "-2"},    {812.5, 0, "812"},    {0.125, 2, "0.12"},
        {0.375, 2, "0.38"}, {2.675, 2, "2.67"},   {1.005, 2, "1.00"},
        {0.25, 1, "0.2"},   {0.35, 1, "0.3"},     {0.45, 1, "0.5"},
        {-0.4, 0, "-0"},    {-12.34, 1, "-12.3"}, {1e22, 0, "10000000000000000000000"}};
    for (const auto &[value, decimals, want] : cases) {
        EXPECT_EQ(fixedText(value, decimals), want) << value << " %." << decimals << "f";
    }
    const std::string largest = fixedText(std::numeric_limits<double>::max(), 2);
    EXPECT_EQ(largest.substr(0, 5), "17976");
    EXPECT_EQ(largest.size(), 309u + 3u);
}

TEST(ValueTexts, SeriesUnits) {
    EXPECT_EQ(unit(DataSeries::elevation, true, true), "m AGL");
    EXPECT_EQ(unit(DataSeries::elevation, true, false), "m MSL");
    EXPECT_EQ(unit(DataSeries::elevation, false, true), "ft AGL");
    EXPECT_EQ(unit(DataSeries::elevation, false, false), "ft MSL");
    for (DataSeries speed :
         {DataSeries::horizontalSpeed, DataSeries::verticalSpeed, DataSeries::totalSpeed}) {
        EXPECT_EQ(unit(speed, true, false), "km/h");
        EXPECT_EQ(unit(speed, false, true), "mph");
    }
    EXPECT_EQ(unit(DataSeries::glideRatio, true, true), "");
    EXPECT_EQ(unit(DataSeries::diveAngle, false, false), "deg");
}

TEST(ValueTexts, FormattedValuesAreNotConvertedAgain) {
    EXPECT_EQ(formattedValue(DataSeries::elevation, 812.4, true, true), "812 m AGL");
    EXPECT_EQ(formattedValue(DataSeries::elevation, 812.4, false, false), "812 ft MSL");
    EXPECT_EQ(formattedValue(DataSeries::totalSpeed, 187.49, true, false), "187 km/h");
    EXPECT_EQ(formattedValue(DataSeries::verticalSpeed, 120.5, false, true), "120 mph");
    EXPECT_EQ(formattedValue(DataSeries::glideRatio, 2.0, true, true), "2.00");
    EXPECT_EQ(formattedValue(DataSeries::diveAngle, -12.34, true, true), "-12.3 deg");
}

TEST(ValueTexts, AltitudesAndSpeedsConvertFromSi) {
    EXPECT_EQ(formatAltitude(1000, true), "1000 m");
    EXPECT_EQ(formatAltitude(1000, false), "3281 ft");
    EXPECT_EQ(formatSpeed(50, true), "180 km/h");
    EXPECT_EQ(formatSpeed(50, false), "112 mph");
}

TEST(ValueTexts, DurationsDropFractionsAndClampNonsense) {
    const std::pair<double, const char *> cases[] = {{0, "0:00"},
                                                     {59.9, "0:59"},
                                                     {61.99, "1:01"},
                                                     {125.0, "2:05"},
                                                     {3600, "60:00"},
                                                     {-0.5, "0:00"},
                                                     {-61, "-1:01"},
                                                     {std::nan(""), "0:00"},
                                                     {1e300, "150000000000000000:00"},
                                                     {-1e300, "-150000000000000000:00"}};
    for (const auto &[seconds, want] : cases) EXPECT_EQ(formatDuration(seconds), want) << seconds;
    EXPECT_EQ(formatDuration(std::numeric_limits<double>::infinity()), "150000000000000000:00");
}

TEST(ValueTexts, TextsIgnoreACommaDecimalLocale) {
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(fixedText(2.5, 0), "2");
    EXPECT_EQ(fixedText(0.125, 2), "0.12");
    EXPECT_EQ(fixedText(1234567.5, 1), "1234567.5");
    EXPECT_EQ(formattedValue(DataSeries::glideRatio, 2.345, true, true), "2.35");
    EXPECT_EQ(formattedValue(DataSeries::diveAngle, 41.75, true, true), "41.8 deg");
    EXPECT_EQ(formatDuration(61.99), "1:01");
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(AdaptiveColor, WhiteWhenDarkFaintGreyOtherwise) {
    EXPECT_EQ(adaptiveWhiteColor(true), (Color{255, 255, 255, 255}));
    const Color light = adaptiveWhiteColor(false);
    EXPECT_EQ(light.red, light.green);
    EXPECT_EQ(light.green, light.blue);
    EXPECT_LT(light.alpha, 128);
}

} // namespace
} // namespace korvanta
