#include "SignalLog.h"

#include <QMetaMethod>

namespace korvanta {

SignalLog::SignalLog(QObject *watched) {
    const QMetaObject *meta = watched->metaObject();
    const int recordIndex = metaObject()->indexOfSlot("record()");
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Signal)
            QMetaObject::connect(watched, i, this, recordIndex);
    }
}

QStringList SignalLog::take(const QStringList &ignored) {
    QStringList names;
    for (const QString &name : std::exchange(names_, {}))
        if (!ignored.contains(name)) names.append(name);
    return names;
}

void SignalLog::record() {
    QString name = QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name());
    if (name.endsWith(QLatin1String("Changed"))) name.chop(7);
    names_.append(name);
}

} // namespace korvanta
