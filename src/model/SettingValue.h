#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace korvanta {

// One stored setting, typed, so that a key holding an empty list, a list of another kind or a value of
// a kind the app never writes can be told apart from a key that holds nothing.
class SettingValue {
public:
    SettingValue() = default; // absent

    static SettingValue fromBool(bool value) { return SettingValue(value); }
    static SettingValue fromText(QString value) { return SettingValue(std::move(value)); }
    static SettingValue fromBytes(QByteArray value) { return SettingValue(std::move(value)); }
    static SettingValue fromTexts(QStringList value);
    static SettingValue fromBytesList(QList<QByteArray> value);
    // A value of a kind the app does not read (a number, a mixed list ...), e.g. after a hand edit.
    static SettingValue other() { return SettingValue(Other{}); }

    bool isAbsent() const { return std::holds_alternative<std::monostate>(value_); }
    bool isOther() const { return std::holds_alternative<Other>(value_); }
    std::optional<bool> toBool() const;
    std::optional<QString> toText() const;
    std::optional<QByteArray> toBytes() const;
    // An empty list has no element kind: it is at once an empty list of texts and of bytes.
    std::optional<QStringList> toTexts() const;
    std::optional<QList<QByteArray>> toBytesList() const;

    friend bool operator==(const SettingValue &, const SettingValue &) = default;

private:
    struct Other {
        friend bool operator==(const Other &, const Other &) = default;
    };
    // Every empty list is held as an empty QStringList, so that equality needs no special case.
    using Value =
        std::variant<std::monostate, bool, QString, QByteArray, QStringList, QList<QByteArray>, Other>;

    explicit SettingValue(Value value)
        : value_(std::move(value)) {}

    Value value_;
};

} // namespace korvanta
