#include "model/SettingValue.h"

namespace korvanta {

SettingValue SettingValue::fromTexts(QStringList value) {
    return SettingValue(std::move(value));
}

SettingValue SettingValue::fromBytesList(QList<QByteArray> value) {
    if (value.isEmpty()) return SettingValue(QStringList());
    return SettingValue(std::move(value));
}

std::optional<bool> SettingValue::toBool() const {
    if (const auto *flag = std::get_if<bool>(&value_)) return *flag;
    return std::nullopt;
}

std::optional<QString> SettingValue::toText() const {
    if (const auto *text = std::get_if<QString>(&value_)) return *text;
    return std::nullopt;
}

std::optional<QByteArray> SettingValue::toBytes() const {
    if (const auto *bytes = std::get_if<QByteArray>(&value_)) return *bytes;
    return std::nullopt;
}

std::optional<QStringList> SettingValue::toTexts() const {
    if (const auto *texts = std::get_if<QStringList>(&value_)) return *texts;
    return std::nullopt;
}

std::optional<QList<QByteArray>> SettingValue::toBytesList() const {
    if (const auto *list = std::get_if<QList<QByteArray>>(&value_)) return *list;
    if (const auto *texts = std::get_if<QStringList>(&value_); texts != nullptr && texts->isEmpty())
        return QList<QByteArray>();
    return std::nullopt;
}

} // namespace korvanta
