// Session routes: sign-in with e-mail and password, sign-out, and the signed-in user's record.

#include "backend_router.h"

#include <QJsonArray>

#include <optional>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace SessionRoutes {

// A required text field: absent, null, not a text or blank counts as missing.
bool missing(const QJsonObject& body, const QString& key)
{
    const QJsonValue value = body.value(key);
    return !value.isString() || value.toString().trimmed().isEmpty();
}

// The second step of a two-factor sign-in: the password alone is refused with a message asking for
// the code; "code" must be the user's current code, "recovery_code" one of the user's recovery codes.
std::optional<Reply> checkSecondFactor(const DemoData& data, qint64 userId, const QJsonObject& body)
{
    QJsonObject codes;
    for (const QJsonValue& entry : data.list(u"two_factor_codes"_s)) {
        if (entry.toObject().value(u"user_id"_s).toInteger() == userId)
            codes = entry.toObject();
    }
    const bool hasCode = body.value(u"code"_s).isString();
    const bool hasRecovery = body.value(u"recovery_code"_s).isString();
    if (!hasCode && !hasRecovery) {
        QJsonObject answer { { u"message"_s, u"Un code de vérification à deux facteurs est requis."_s }, { u"two_factor_required"_s, true },
            { u"success"_s, false } };
        return Reply::json(403, answer);
    }
    const bool accepted = hasRecovery ? codes.value(u"recovery_codes"_s).toArray().contains(body.value(u"recovery_code"_s).toString().trimmed())
                                      : body.value(u"code"_s).toString().trimmed() == codes.value(u"code"_s).toString();
    if (accepted)
        return std::nullopt;
    const QString field = hasRecovery ? u"recovery_code"_s : u"code"_s;
    const QString message = hasRecovery ? u"Ce code de récupération n'est pas valide."_s : u"Le code d'authentification fourni n'est pas valide."_s;
    return Reply::json(422, QJsonObject { { u"message"_s, message }, { u"errors"_s, QJsonObject { { field, QJsonArray { message } } } } });
}

Reply login(RouteContext& context)
{
    const QJsonObject body = context.body();
    QJsonObject errors;
    QStringList messages;
    if (missing(body, u"email"_s)) {
        messages.append(u"Le champ adresse e-mail est obligatoire."_s);
        errors.insert(u"email"_s, QJsonArray { messages.last() });
    }
    if (missing(body, u"password"_s)) {
        messages.append(u"Le champ mot de passe est obligatoire."_s);
        errors.insert(u"password"_s, QJsonArray { messages.last() });
    }
    if (!messages.isEmpty()) {
        QString message = messages.first();
        if (messages.size() > 1)
            message += u" (et %1 erreur en plus)"_s.arg(messages.size() - 1);
        return Reply::json(422, QJsonObject { { u"message"_s, message }, { u"errors"_s, errors } });
    }

    const qint64 userId = context.data.userIdForCredentials(body.value(u"email"_s).toString(), body.value(u"password"_s).toString());
    if (userId == 0)
        return Reply::error(422, u"Ces identifiants ne correspondent pas à nos enregistrements."_s, u"invalid_credentials"_s);
    if (context.data.user(userId).value(u"two_factor_security"_s).toBool()) {
        if (const std::optional<Reply> refusal = checkSecondFactor(context.data, userId, body))
            return *refusal;
    }
    return Reply::json(QJsonObject { { u"token"_s, context.data.issueToken(userId) }, { u"user"_s, context.data.user(userId) } });
}

Reply logout(RouteContext& context)
{
    context.data.revokeToken(context.token);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Déconnecté."_s } });
}

Reply me(RouteContext& context)
{
    return Reply::json(QJsonObject { { u"user"_s, context.data.user(context.userId) } });
}

} // namespace SessionRoutes
} // namespace

void registerRoutes_session(BackendRouter& router)
{
    using namespace SessionRoutes;
    router.post(u"/login"_s, login, BackendRouter::Access::Public);
    router.post(u"/logout"_s, logout);
    router.get(u"/me"_s, me);
}
