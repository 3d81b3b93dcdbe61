#pragma once

#include "track/Instant.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace korvanta::testing {

inline Instant instantOf(const QDateTime &time) {
    return {time.toMSecsSinceEpoch() * 1000};
}

// A track file of the plain layout: `rows` samples 0.2 s apart from `start`, falling faster than 20 m/s
// from `freefallRow` on (never without one).
inline std::string smallTrackText(const QDateTime &start, int rows, std::optional<int> freefallRow) {
    std::string text = "time,lat,lon,hMSL,velN,velE,velD,hAcc,vAcc,sAcc,heading,cAcc,gpsFix,numSV\n"
                       ",(deg),(deg),(m),(m/s),(m/s),(m/s),(m),(m),(m/s),(deg),(deg),,\n";
    for (int row = 0; row < rows; ++row) {
        const bool isFalling = freefallRow && row >= *freefallRow;
        text += start.addMSecs(200 * row).toUTC().toString(Qt::ISODateWithMs).toStdString();
        text += ",46.5,7.3," + std::to_string(4000 - row) + ",0,0," + (isFalling ? "30" : "1");
        text += ",3,3,0.5,0,0,3,12\n";
    }
    return text;
}

// Writes `text` at `path`, making the folders on the way.
inline void writeFile(const QString &path, std::string_view text) {
    QDir().mkpath(QFileInfo(path).path());
    std::ofstream(path.toStdString(), std::ios::binary) << text;
}

} // namespace korvanta::testing
