/*
 * Turns the answer of a write call into a success flag and a message, and keeps the whole object
 * so that id() can search it for the record's identifier on demand.
 */
#include "data/models/api_ack.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

ApiAck ApiAck::fromJson(const QJsonObject& json)
{
    ApiAck ack;
    const QJsonValue error = json.value("error"_L1);
    // A non-null "error" means failure even beside "success": true, so {"success": true, "error":
    // "x"} is a failed call.
    ack.success = asBool(json.value("success"_L1), true) && (error.isUndefined() || error.isNull());
    ack.message = asText(firstOf(json, { "message"_L1, "error"_L1 }));
    ack.raw = json;
    return ack;
}

std::optional<qint64> ApiAck::id() const
{
    QJsonValue value = firstOf(raw, { "id"_L1 });
    for (const QLatin1StringView holder : { "data"_L1, "document"_L1, "customer"_L1, "supplier"_L1, "product"_L1 }) {
        if (!value.isUndefined())
            break;
        value = firstOf(asMap(raw.value(holder)), { "id"_L1 });
    }
    return asIntOrNull(value);
}

QJsonObject ApiAck::toJson() const
{
    return QJsonObject { { "success"_L1, success }, { "message"_L1, message } };
}
