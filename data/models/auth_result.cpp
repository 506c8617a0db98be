/*
 * Reads and writes a sign-in answer, inferring success from the token when the backend sends no
 * flag.
 */
#include "data/models/auth_result.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

AuthResult AuthResult::fromJson(const QJsonObject& json)
{
    AuthResult out;
    out.token = asTextOrNull(json.value("token"_L1));
    // The token has to be read first, since its presence is the default: {"token": "abc"}
    // succeeds, while an explicit "success": false stays a failure even with a token.
    out.success = asBool(json.value("success"_L1), out.token.has_value());
    if (const std::optional<QJsonObject> user = asMapOrNull(json.value("user"_L1)))
        out.user = User::fromJson(*user);
    out.message = asText(json.value("message"_L1));
    out.twoFactorRequired = asBool(firstOf(json, { "two_factor_required"_L1, "requires_two_factor"_L1 }));
    return out;
}

QJsonObject AuthResult::toJson() const
{
    return QJsonObject {
        { u"success"_s, success },
        { u"token"_s, RecordJson::orNull(token) },
        { u"user"_s, user ? QJsonValue(user->toJson()) : QJsonValue(QJsonValue::Null) },
        { u"message"_s, message },
        { u"two_factor_required"_s, twoFactorRequired },
    };
}
