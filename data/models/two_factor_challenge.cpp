/*
 * Maps a login approval request from JSON to a record and back. Reading accepts alternative keys
 * for the token, device and address, while writing uses one fixed key for each.
 */
#include "data/models/two_factor_challenge.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

TwoFactorChallenge TwoFactorChallenge::fromJson(const QJsonObject& json)
{
    TwoFactorChallenge out;
    // The token may arrive as "id"; toJson writes it as "token", the key looked up first here.
    out.token = asText(firstOf(json, { "token"_L1, "id"_L1 }));
    out.deviceName = asTextOrNull(firstOf(json, { "device_name"_L1, "device"_L1 }));
    out.ipAddress = asTextOrNull(firstOf(json, { "ip_address"_L1, "ip"_L1 }));
    out.location = asTextOrNull(json.value("location"_L1));
    out.status = asTextOrNull(json.value("status"_L1));
    out.createdAt = asDateTime(json.value("created_at"_L1));
    out.expiresAt = asDateTime(json.value("expires_at"_L1));
    return out;
}

QJsonObject TwoFactorChallenge::toJson() const
{
    // Missing details are written as null, while the token is written as plain text even when it
    // is empty.
    return QJsonObject {
        { u"token"_s, token },
        { u"device_name"_s, orNull(deviceName) },
        { u"ip_address"_s, orNull(ipAddress) },
        { u"location"_s, orNull(location) },
        { u"status"_s, orNull(status) },
        { u"created_at"_s, RecordJson::dateTime(createdAt) },
        { u"expires_at"_s, RecordJson::dateTime(expiresAt) },
    };
}

#include "moc_two_factor_challenge.cpp"
