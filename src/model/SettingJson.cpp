#include "model/SettingJson.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

namespace korvanta {

namespace {

const QLatin1StringView bytesMember("base64");

QJsonValue bytesToJson(const QByteArray &bytes) {
    return QJsonObject{{bytesMember, QString::fromLatin1(bytes.toBase64())}};
}

std::optional<QByteArray> bytesFromJson(const QJsonValue &json) {
    const QJsonObject object = json.toObject();
    if (!json.isObject() || object.size() != 1 || !object.value(bytesMember).isString()) return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(object.value(bytesMember).toString().toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    return *decoded;
}

SettingValue listFromJson(const QJsonArray &array) {
    if (array.isEmpty()) return SettingValue::fromTexts({});
    if (std::all_of(array.begin(), array.end(), [](const QJsonValue &item) { return item.isString(); })) {
        QStringList texts;
        for (const QJsonValue &item : array) texts.append(item.toString());
        return SettingValue::fromTexts(std::move(texts));
    }
    QList<QByteArray> list;
    for (const QJsonValue &item : array) {
        auto bytes = bytesFromJson(item);
        if (!bytes) return SettingValue::other();
        list.append(std::move(*bytes));
    }
    return SettingValue::fromBytesList(std::move(list));
}

} // namespace

SettingValue settingFromJson(const QJsonValue &json) {
    if (json.isUndefined()) return {};
    if (json.isBool()) return SettingValue::fromBool(json.toBool());
    if (json.isString()) return SettingValue::fromText(json.toString());
    if (json.isArray()) return listFromJson(json.toArray());
    if (auto bytes = bytesFromJson(json)) return SettingValue::fromBytes(std::move(*bytes));
    return SettingValue::other();
}

QJsonValue settingToJson(const SettingValue &value) {
    if (auto flag = value.toBool()) return *flag;
    if (auto text = value.toText()) return *text;
    if (auto bytes = value.toBytes()) return bytesToJson(*bytes);
    if (auto texts = value.toTexts()) return QJsonArray::fromStringList(*texts);
    if (auto list = value.toBytesList()) {
        QJsonArray array;
        for (const QByteArray &bytes : *list) array.append(bytesToJson(bytes));
        return array;
    }
    return QJsonValue::Null;
}

} // namespace korvanta
