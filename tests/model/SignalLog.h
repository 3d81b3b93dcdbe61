#pragma once

#include <QObject>
#include <QStringList>

namespace korvanta {

// Every signal of the watched object, by name without its "Changed" suffix, in the order emitted, so that
// a test sees the order of a sequence of assignments and which of them notified.
class SignalLog : public QObject {
    Q_OBJECT
public:
    explicit SignalLog(QObject *watched);

    // The names logged since the last call, leaving out `ignored`.
    QStringList take(const QStringList &ignored = {});

private slots:
    void record();

private:
    QStringList names_;
};

} // namespace korvanta
