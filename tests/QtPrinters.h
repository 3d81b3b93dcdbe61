#pragma once

#include <QString>
#include <QUrl>
#include <ostream>

// Readable Google Test messages for Qt values; found by argument-dependent lookup, so they live beside
// Qt's types in the global namespace.
inline void PrintTo(const QString &text, std::ostream *os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QUrl &url, std::ostream *os) {
    *os << '<' << url.toString().toStdString() << '>';
}
