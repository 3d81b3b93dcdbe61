#pragma once

#include "track/Instant.h"
#include "track/Uuid.h"

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace korvanta {

struct Coordinate {
    double latitude = 0;  // degrees
    double longitude = 0; // degrees

    friend constexpr bool operator==(const Coordinate &, const Coordinate &) = default;
};

// One GPS sample, stored as read: altitudes and accuracies in metres, velocities in m/s.
struct FlySightDataPoint {
    Uuid id;
    Instant time;
    Coordinate coordinate;
    double altitudeMSL = 0;
    double velocityNorth = 0;
    double velocityEast = 0;
    double velocityDown = 0; // positive downwards
    double horizontalAccuracy = 0;
    double verticalAccuracy = 0;
    double speedAccuracy = 0;
    std::int64_t gpsFix = 3;
    std::int64_t numSatellites = 0;
    double heading = 0;
    double headingAccuracy = 0;
};

// One track file as read; `dataPoints` is never empty in a file the reader returns.
struct FlySightFile {
    Uuid id;
    std::string fileName;
    std::vector<FlySightDataPoint> dataPoints;
};

// Why a whole track file was rejected.
class FlySightParseError : public std::exception {
public:
    enum Code { invalidFormat, noData };

    explicit FlySightParseError(Code code) : code_(code) {}

    Code code() const { return code_; }
    const char *what() const noexcept override {
        return code_ == invalidFormat ? "Invalid FlySight CSV format" : "No data points found";
    }

    friend bool operator==(const FlySightParseError &a, const FlySightParseError &b) {
        return a.code_ == b.code_;
    }

private:
    Code code_;
};

} // namespace korvanta
