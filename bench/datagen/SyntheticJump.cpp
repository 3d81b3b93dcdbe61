#include "datagen/SyntheticJump.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace korvanta::datagen {

namespace {

using Index = std::ptrdiff_t;

constexpr double sampleInterval = 0.2; // seconds
constexpr double groundElevation = 120;
constexpr double terminalVelocity = 53;
constexpr double gravity = 9.81;
constexpr double jumpRunHeading = 60; // degrees
constexpr double jumpRunSpeed = 40;
constexpr double canopyTurnRate = 2; // degrees per second

constexpr Index acquiringFixSamples = 25;
constexpr Index freefallSamples = 250;
constexpr Index openingSamples = 15;
constexpr Index canopySamples = 1200;
constexpr Index flareSamples = 15;
constexpr Index minimumGroundSamples = 25;
constexpr Index minimumSamplesBeforeExit = 100;

struct Motion {
    double north = 0;
    double east = 0;
    double down = 0;
};

Motion along(double headingDegrees, double horizontal, double down) {
    const double heading = headingDegrees * std::numbers::pi / 180;
    return {horizontal * std::cos(heading), horizontal * std::sin(heading), down};
}

double freefallDown(double seconds) {
    return terminalVelocity * std::tanh(gravity * seconds / terminalVelocity);
}

Index samplesToFreefallSpeed() {
    Index k = 0;
    while (freefallDown(static_cast<double>(k) * sampleInterval) <= 20) ++k;
    return k;
}

// The jumper's motion `k` samples after the exit sample.
Motion motionAfterExit(Index k) {
    if (k < freefallSamples) { // the aircraft's forward speed fades while the fall builds up
        const double t = static_cast<double>(k) * sampleInterval;
        return along(jumpRunHeading, 2 + (jumpRunSpeed - 2) * std::exp(-t / 4), freefallDown(t));
    }
    k -= freefallSamples;
    if (k < openingSamples) { // slows hard, down to 2 m/s at the surge that ends the opening
        const double s = static_cast<double>(k) / openingSamples;
        const double fallAtPitch = freefallDown(freefallSamples * sampleInterval);
        return along(jumpRunHeading, 2 + 8 * s, 2 + (fallAtPitch - 2) * (1 - s) * (1 - s));
    }
    k -= openingSamples;
    if (k < canopySamples) { // settles into 6 m/s down, 10 m/s forward, turning gently
        const double t = static_cast<double>(k) * sampleInterval;
        return along(jumpRunHeading + canopyTurnRate * t, 10, std::min(2 + 4 * t / 3, 6.0));
    }
    k -= canopySamples;
    if (k < flareSamples) {
        const double s = static_cast<double>(k) / flareSamples;
        const double heading = jumpRunHeading + canopyTurnRate * canopySamples * sampleInterval;
        return along(heading, 10 - 9 * s, 6 - 5.5 * s);
    }
    return {};
}

// Ground, climb, then a level jump run; the climb rate is whatever reaches the exit altitude in time.
Motion motionBeforeExit(Index i, Index exit, double exitHeight) {
    const Index climbStart = exit / 5;
    const Index jumpRunStart = exit - exit / 10;
    if (i < climbStart) return {};
    if (i < jumpRunStart) {
        const double climbRate =
            exitHeight / (static_cast<double>(jumpRunStart - climbStart) * sampleInterval);
        return along(jumpRunHeading, 35, -climbRate);
    }
    return along(jumpRunHeading, jumpRunSpeed, 0);
}

// Light uniform noise from a generator whose sequence the standard fixes, so every platform agrees.
class Noise {
public:
    explicit Noise(std::uint32_t seed)
        : generator_(seed) {}
    double operator()(double amplitude) {
        return (static_cast<double>(generator_()) / std::mt19937::max() * 2 - 1) * amplitude;
    }

private:
    std::mt19937 generator_;
};

Instant startTime() {
    using namespace std::chrono;
    const sys_time<microseconds> start = sys_days{year{2024} / 5 / 18} + hours{13};
    return {start.time_since_epoch().count()};
}

FlySightDataPoint makeSample(Index i, const Motion &motion, double altitude, Coordinate coordinate,
                             Noise &noise) {
    FlySightDataPoint sample;
    sample.id = Uuid::random();
    sample.time.microseconds = startTime().microseconds + i * 200'000;
    sample.coordinate = coordinate;
    sample.altitudeMSL = altitude + noise(0.3);
    sample.velocityNorth = motion.north + noise(0.15);
    sample.velocityEast = motion.east + noise(0.15);
    sample.velocityDown = motion.down + noise(0.15);
    const bool acquiring = i < acquiringFixSamples;
    sample.verticalAccuracy = acquiring ? 60 - 2 * static_cast<double>(i) : 3 + noise(0.5);
    sample.horizontalAccuracy = sample.verticalAccuracy * 0.6;
    sample.speedAccuracy = 0.4 + noise(0.1);
    sample.numSatellites = acquiring ? 5 : 12;
    const double heading = std::atan2(sample.velocityEast, sample.velocityNorth) * 180 / std::numbers::pi;
    sample.heading = heading < 0 ? heading + 360 : heading;
    sample.headingAccuracy = std::hypot(motion.north, motion.east) > 1 ? 2 : 180;
    return sample;
}

} // namespace

SyntheticJump makeSyntheticJump(std::size_t sampleCount, double freefallFraction, std::uint32_t seed) {
    const Index count = static_cast<Index>(sampleCount);
    const Index firstFreefallRow = std::llround(freefallFraction * static_cast<double>(count));
    const Index exit = firstFreefallRow - samplesToFreefallSpeed();
    const Index landing = exit + freefallSamples + openingSamples + canopySamples + flareSamples;
    if (exit < minimumSamplesBeforeExit || count - landing < minimumGroundSamples)
        throw std::invalid_argument("the jump does not fit the requested samples");

    double heightAboveGround = 0; // at the exit: the drop of the whole descent
    for (Index k = 0; exit + k < landing; ++k) heightAboveGround += motionAfterExit(k).down * sampleInterval;

    Noise noise(seed);
    SyntheticJump jump;
    jump.samples.reserve(sampleCount);
    double altitude = groundElevation;
    Coordinate coordinate{46.5512, 7.3841};
    for (Index i = 0; i < count; ++i) {
        const Motion motion =
            i < exit ? motionBeforeExit(i, exit, heightAboveGround) : motionAfterExit(i - exit);
        jump.samples.push_back(makeSample(i, motion, altitude, coordinate, noise));
        altitude -= motion.down * sampleInterval;
        constexpr double metresPerDegree = 111'320;
        coordinate.latitude += motion.north * sampleInterval / metresPerDegree;
        coordinate.longitude += motion.east * sampleInterval /
                                (metresPerDegree * std::cos(coordinate.latitude * std::numbers::pi / 180));
    }

    const Index pitch = exit + freefallSamples;
    jump.boundaries = {acquiringFixSamples, exit, firstFreefallRow, pitch, pitch + openingSamples, landing};
    return jump;
}

namespace {

void appendFixed(std::string &out, double value, int decimals) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    out.append(buffer, result.ptr);
}

void appendInteger(std::string &out, std::int64_t value, int minimumDigits = 1) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    for (auto digits = result.ptr - buffer; digits < minimumDigits; ++digits) out += '0';
    out.append(buffer, result.ptr);
}

// RFC 3339 in UTC with milliseconds, as the logger writes it: 2024-05-18T13:00:00.200Z.
void appendTime(std::string &out, Instant time) {
    using namespace std::chrono;
    const sys_time<microseconds> instant{microseconds{time.microseconds}};
    const sys_days day = floor<days>(instant);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<milliseconds>(instant - day)};
    appendInteger(out, static_cast<int>(date.year()), 4);
    out += '-';
    appendInteger(out, static_cast<unsigned>(date.month()), 2);
    out += '-';
    appendInteger(out, static_cast<unsigned>(date.day()), 2);
    out += 'T';
    appendInteger(out, clock.hours().count(), 2);
    out += ':';
    appendInteger(out, clock.minutes().count(), 2);
    out += ':';
    appendInteger(out, clock.seconds().count(), 2);
    out += '.';
    appendInteger(out, clock.subseconds().count(), 3);
    out += 'Z';
}

// time,lat,lon,hMSL,velN,velE,velD,hAcc,vAcc,sAcc: the columns both layouts begin with.
void appendCommonFields(std::string &out, const FlySightDataPoint &sample) {
    appendTime(out, sample.time);
    const std::pair<double, int> fields[] = {
        {sample.coordinate.latitude, 7}, {sample.coordinate.longitude, 7}, {sample.altitudeMSL, 3},
        {sample.velocityNorth, 2},       {sample.velocityEast, 2},         {sample.velocityDown, 2},
        {sample.horizontalAccuracy, 3},  {sample.verticalAccuracy, 3},     {sample.speedAccuracy, 2}};
    for (auto [value, decimals] : fields) {
        out += ',';
        appendFixed(out, value, decimals);
    }
}

double secondsSinceStart(const FlySightDataPoint &sample) {
    return static_cast<double>(sample.time.microseconds - startTime().microseconds) / 1e6;
}

// Standard-atmosphere pressure at the sample's altitude, as the barometer would read it.
double pressure(const FlySightDataPoint &sample) {
    return 101'325 * std::pow(1 - 2.25577e-5 * sample.altitudeMSL, 5.25588);
}

} // namespace

std::string plainLayoutText(std::span<const FlySightDataPoint> samples) {
    std::string text = "time,lat,lon,hMSL,velN,velE,velD,hAcc,vAcc,sAcc,heading,cAcc,gpsFix,numSV\n"
                       ",(deg),(deg),(m),(m/s),(m/s),(m/s),(m),(m),(m/s),(deg),(deg),,\n";
    text.reserve(samples.size() * 130);
    for (const FlySightDataPoint &sample : samples) {
        appendCommonFields(text, sample);
        text += ',';
        appendFixed(text, sample.heading, 5);
        text += ',';
        appendFixed(text, sample.headingAccuracy, 5);
        text += ',';
        appendInteger(text, sample.gpsFix);
        text += ',';
        appendInteger(text, sample.numSatellites);
        text += '\n';
    }
    return text;
}

std::string taggedLayoutText(std::span<const FlySightDataPoint> samples) {
    std::string text = "$FLYS,1\n"
                       "$VAR,FIRMWARE_VER,v2024.01.15\n"
                       "$VAR,DEVICE_ID,0042001d4b3450132038ab12\n"
                       "$VAR,SESSION_ID,6648a1c27e5f0b91d3c2e8a4\n"
                       "$COL,GNSS,time,lat,lon,hMSL,velN,velE,velD,hAcc,vAcc,sAcc,numSV\n"
                       "$COL,IMU,time,wx,wy,wz,ax,ay,az,temperature\n"
                       "$COL,BARO,time,pressure,temperature\n"
                       "$UNIT,GNSS,,deg,deg,m,m/s,m/s,m/s,m,m,m/s,\n"
                       "$UNIT,IMU,s,deg/s,deg/s,deg/s,g,g,g,deg C\n"
                       "$UNIT,BARO,s,Pa,deg C\n"
                       "$DATA\n";
    text.reserve(samples.size() * 130);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const FlySightDataPoint &sample = samples[i];
        text += "$GNSS,";
        appendCommonFields(text, sample);
        text += ',';
        appendInteger(text, sample.numSatellites);
        text += '\n';
        if (i % 5 == 4) {
            text += "$IMU,";
            appendFixed(text, secondsSinceStart(sample), 3);
            text += ",0.412,-0.127,0.063,0.012,-0.004,1.003,24.81\n$BARO,";
            appendFixed(text, secondsSinceStart(sample), 3);
            text += ',';
            appendFixed(text, pressure(sample), 2);
            text += ",24.75\n";
        }
    }
    return text;
}

} // namespace korvanta::datagen
