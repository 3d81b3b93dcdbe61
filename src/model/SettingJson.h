#pragma once

#include "model/SettingValue.h"

#include <QJsonValue>

namespace korvanta {

// The JSON form of a setting (see JsonSettingsStore). An absent value has no JSON form: its key is left out.
SettingValue settingFromJson(const QJsonValue &json);
QJsonValue settingToJson(const SettingValue &value); // `other` becomes null, which reads back as `other`

} // namespace korvanta
