#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// Writers of record fields into JSON, and the QML face of nullable record fields.

namespace RecordJson {

/** The value, or JSON null when absent. */
[[nodiscard]] inline QJsonValue orNull(const std::optional<QString>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}
[[nodiscard]] inline QJsonValue orNull(const std::optional<qint64>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}
[[nodiscard]] inline QJsonValue orNull(const std::optional<double>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}
[[nodiscard]] inline QJsonValue orNull(const std::optional<QJsonObject>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

/** An instant as ISO 8601 text with milliseconds (which asDateTime reads back to the same instant), or JSON null. */
[[nodiscard]] QJsonValue dateTime(const std::optional<QDateTime>& value);

/** Each record through its own toJson. */
template <class T> [[nodiscard]] QJsonArray array(const QList<T>& records)
{
    QJsonArray out;
    for (const T& record : records)
        out.append(record.toJson());
    return out;
}

/** Plain objects as a JSON list. */
[[nodiscard]] QJsonArray objects(const QList<QJsonObject>& objects);

/** A nullable field for QML: its value, or an invalid variant (undefined in QML) when absent. */
template <class T> [[nodiscard]] QVariant variant(const std::optional<T>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

}

/** Declares a read-only QML property `name` for the nullable member of the same name (QVariant, undefined when absent). */
#define ZV_NULLABLE_PROPERTY(name)                                                                                                                             \
    Q_PROPERTY(QVariant name READ name##Value)                                                                                                                 \
    [[nodiscard]] QVariant name##Value() const                                                                                                                 \
    {                                                                                                                                                          \
        return RecordJson::variant(name);                                                                                                                      \
    }
