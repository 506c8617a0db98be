// Account routes of the signed-in user: setting and changing the password, the pending two-factor
// approvals, deleting the account, the default shop, and the acceptance of the legal terms.

#include "backend_router.h"
#include "form_errors.h"
#include "route_helpers.h"

#include <QDateTime>
#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace AccountRoutes {

/** The signed-in user's current password, required and right. */
void checkCurrentPassword(FormErrors& errors, const RouteContext& context, const QJsonObject& body)
{
    // The comparison runs only once requireText returns true, so a missing password is not also
    // reported as wrong. Errors are collected rather than answered here; the caller has to test
    // errors.isEmpty() before it changes anything.
    if (FormChecks::requireText(errors, body, u"current_password"_s, u"mot de passe actuel"_s)
        && !FormChecks::passwordMatches(context.data, context.userId, body.value(u"current_password"_s).toString()))
        errors.add(u"current_password"_s, u"Le mot de passe actuel est incorrect."_s);
}

Reply setPassword(RouteContext& context)
{
    const QJsonObject body = context.body();
    // The default of true means that a user record without the flag counts as having a password.
    // Only an explicit false lets the request through, and no current password is asked for on
    // this path.
    if (context.data.record(u"users"_s, context.userId).value(u"has_known_password"_s).toBool(true))
        return Reply::error(422, u"Un mot de passe est déjà défini pour ce compte."_s, u"password_already_set"_s);
    FormErrors errors;
    FormChecks::checkNewPassword(errors, body);
    if (!errors.isEmpty())
        return errors.reply();
    FormChecks::storePassword(context.data, context.userId, body.value(u"password"_s).toString());
    // Once the flag is true, a second call ends in the 422 above, and later changes have to go
    // through changePassword, which checks the current password.
    context.data.update(u"users"_s, context.userId, QJsonObject { { u"has_known_password"_s, true } });
    return Reply::json(ack(u"Votre mot de passe a été défini."_s));
}

Reply changePassword(RouteContext& context)
{
    const QJsonObject body = context.body();
    FormErrors errors;
    // Both checks run before the errors are tested, so one answer can report a wrong current
    // password together with a problem in the new one.
    checkCurrentPassword(errors, context, body);
    FormChecks::checkNewPassword(errors, body);
    if (!errors.isEmpty())
        return errors.reply();
    FormChecks::storePassword(context.data, context.userId, body.value(u"password"_s).toString());
    return Reply::json(ack(u"Votre mot de passe a été modifié."_s));
}

Reply twoFactorChallenges(RouteContext& context)
{
    QJsonArray pending;
    for (const QJsonValue& value : context.data.list(u"two_factor_challenges"_s)) {
        QJsonObject challenge = value.toObject();
        // Challenges of other users and those already decided are left out.
        if (challenge.value(u"user_id"_s).toInteger() != context.userId || challenge.value(u"status"_s).toString() != u"pending"_s)
            continue;
        // Removed from the local copy only; the stored challenge keeps its user_id, which
        // decideChallenge needs.
        challenge.remove(u"user_id"_s);
        pending.append(challenge);
    }
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"challenges"_s, pending } });
}

Reply decideChallenge(RouteContext& context, const QString& status)
{
    // The token comes from the path, as the ([^/]+) group of the approve and deny routes.
    const QString token = context.args.value(0);
    for (const QJsonValue& value : context.data.list(u"two_factor_challenges"_s)) {
        const QJsonObject challenge = value.toObject();
        // A token that belongs to another user is passed over like an unknown one, so both end in
        // the same 404.
        if (challenge.value(u"token"_s).toString() != token || challenge.value(u"user_id"_s).toInteger() != context.userId)
            continue;
        // A decision is final: an approved challenge can no longer be denied, nor the reverse.
        if (challenge.value(u"status"_s).toString() != u"pending"_s)
            return Reply::error(422, u"Cette demande de connexion a déjà été traitée."_s, u"challenge_closed"_s);
        context.data.update(u"two_factor_challenges"_s, challenge.value(u"id"_s).toInteger(), QJsonObject { { u"status"_s, status } });
        // The routes pass either "approved" or "denied", so whatever is not an approval takes the
        // refusal wording.
        return Reply::json(ack(status == u"approved"_s ? u"Connexion approuvée."_s : u"Connexion refusée."_s));
    }
    return Reply::error(404, u"Demande de connexion introuvable ou expirée."_s);
}

Reply deleteAccount(RouteContext& context)
{
    const QJsonObject body = context.body();
    FormErrors errors;
    checkCurrentPassword(errors, context, body);
    if (!errors.isEmpty())
        return errors.reply();
    // Both steps wait for the password check, so a wrong password leaves the account and the token
    // of this request as they were.
    context.data.remove(u"users"_s, context.userId);
    context.data.revokeToken(context.token);
    // An absent or non-boolean value counts as false and gives the shorter message.
    const bool peppol = body.value(u"delete_peppol"_s).toBool();
    return Reply::json(ack(peppol ? u"Votre compte et votre enregistrement Peppol ont été supprimés."_s : u"Votre compte a été supprimé."_s));
}

Reply setDefaultShop(RouteContext& context)
{
    const QJsonValue value = context.body().value(u"shop_id"_s);
    // Only a JSON number is taken. An id sent as text, such as "12", gets the validation error,
    // unlike ids read through intOf.
    if (!value.isDouble()) {
        FormErrors errors;
        errors.add(u"shop_id"_s, u"Le champ entreprise est obligatoire."_s);
        return errors.reply();
    }
    const qint64 shopId = value.toInteger();
    const QJsonArray shopIds = context.data.record(u"users"_s, context.userId).value(u"shop_ids"_s).toArray();
    bool linked = false;
    // A user without a shop_ids array has nothing to loop over, stays unlinked and gets the 403.
    for (const QJsonValue& id : shopIds)
        linked = linked || id.toInteger() == shopId;
    if (!linked)
        return Reply::error(403, u"Cette entreprise n'est pas liée à votre compte."_s, u"shop_not_linked"_s);
    context.data.update(u"users"_s, context.userId, QJsonObject { { u"default_shop_id"_s, shopId } });
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Entreprise par défaut modifiée."_s }, { u"default_shop_id"_s, shopId } });
}

Reply acceptLegal(RouteContext& context)
{
    const QJsonObject body = context.body();
    FormErrors errors;
    // The results of both calls are ignored on purpose of the shared error list: a body lacking
    // both fields gets both errors in one answer.
    FormChecks::requireText(errors, body, u"version"_s, u"version"_s);
    FormChecks::requireText(errors, body, u"full_name"_s, u"nom complet"_s);
    if (!errors.isEmpty())
        return errors.reply();

    // The default shop is copied into the acceptance, so a later change through setDefaultShop
    // does not alter what was recorded.
    const QJsonObject user = context.data.record(u"users"_s, context.userId);
    // Of the signature only its presence as text is kept, not the image. A locale that is not text
    // becomes "fr". The id returned by the insertion names the PDF below.
    const qint64 id = context.data.insert(u"legal_acceptances"_s,
        QJsonObject {
            { u"user_id"_s, context.userId },
            { u"shop_id"_s, user.value(u"default_shop_id"_s) },
            { u"version"_s, body.value(u"version"_s) },
            { u"full_name"_s, body.value(u"full_name"_s) },
            { u"has_signature"_s, body.value(u"signature_png_base64"_s).isString() },
            { u"locale"_s, body.value(u"locale"_s).isString() ? body.value(u"locale"_s) : QJsonValue(u"fr"_s) },
            { u"accepted_at"_s, nowUtc(Qt::ISODateWithMs) },
        });
    const QString host = context.request.header(u"host");
    // The URL reuses the host that the client addressed, so it leads back to this same server.
    // arg() binds to the last literal alone: with id 7 that part ends in acceptance-7.pdf, and the
    // host text is never searched for a placeholder.
    const QString url = u"http://"_s + (host.isEmpty() ? u"127.0.0.1"_s : host) + u"/storage/legal/acceptance-%1.pdf"_s.arg(id);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Votre acceptation a été enregistrée."_s }, { u"signed_pdf_url"_s, url } });
}

} // namespace AccountRoutes
} // namespace

void registerRoutes_account(BackendRouter& router)
{
    using namespace AccountRoutes;
    router.post(u"/user/set-password"_s, setPassword);
    router.post(u"/user/change-password"_s, changePassword);
    router.get(u"/two-factor/challenges"_s, twoFactorChallenges);
    // The lambdas fix the status, so approving and denying share one handler and its checks.
    router.post(u"/two-factor/challenges/([^/]+)/approve"_s, [](RouteContext& c) { return decideChallenge(c, u"approved"_s); });
    router.post(u"/two-factor/challenges/([^/]+)/deny"_s, [](RouteContext& c) { return decideChallenge(c, u"denied"_s); });
    router.post(u"/user/delete-account"_s, deleteAccount);
    router.post(u"/user/default-shop"_s, setDefaultShop);
    router.post(u"/legal/accept"_s, acceptLegal);
}
