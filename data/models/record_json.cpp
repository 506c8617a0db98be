/*
 * Holds the JSON writers for instants and for lists of plain objects.
 */
#include "data/models/record_json.h"

namespace RecordJson {

QJsonValue dateTime(const std::optional<QDateTime>& value)
{
    // An invalid instant also becomes null, since its text would be empty.
    if (!value || !value->isValid())
        return QJsonValue::Null;
    return value->toString(Qt::ISODateWithMs);
}

QJsonArray objects(const QList<QJsonObject>& objects)
{
    QJsonArray out;
    for (const QJsonObject& object : objects)
        out.append(object);
    return out;
}

}
