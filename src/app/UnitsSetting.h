#pragma once

#include <QLocale>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace korvanta {

class SettingsStore;

// The settings window's "Units" choice, kept in the stored setting "useMetric" and nowhere else: the
// model takes a change over through its own watch of the settings. Without a stored value it is metric
// exactly when the locale measures in metric units.
class UnitsSetting : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes the one units setting.")

    Q_PROPERTY(bool useMetric READ useMetric WRITE setUseMetric NOTIFY useMetricChanged)

public:
    UnitsSetting(SettingsStore &settings, const QLocale &locale = QLocale(), QObject *parent = nullptr);

    bool useMetric() const;
    // Written at once, also when it equals the shown value.
    void setUseMetric(bool useMetric);

signals:
    void useMetricChanged();

private:
    void settingsChanged();

    SettingsStore &settings_;
    QLocale locale_;
    bool shown_;
};

} // namespace korvanta
