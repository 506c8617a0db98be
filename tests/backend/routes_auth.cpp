// Authentication routes around a session: the profile and its options, registration, activation by
// text message, and the forgotten and reset password flow.

#include "backend_router.h"
#include "form_errors.h"
#include "route_helpers.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>

using namespace Qt::StringLiterals;
using FormChecks::missingText;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace AuthRoutes {

bool validEmail(const QString& email)
{
    static const QRegularExpression pattern(u"^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"_s);
    return pattern.match(email).hasMatch();
}

qint64 userIdByEmail(const DemoData& data, const QString& email)
{
    for (const QJsonValue& value : data.list(u"users"_s)) {
        if (value.toObject().value(u"email"_s).toString().compare(email.trimmed(), Qt::CaseInsensitive) == 0)
            return value.toObject().value(u"id"_s).toInteger();
    }
    return 0;
}

// "+32 475 12 34 56" and "+32475123456" are the same number.
QString digitsOf(const QString& phone)
{
    // Drops the plus sign, spaces and punctuation but does not convert prefixes: "+32 475 12 34
    // 56" becomes 32475123456, while "0475 12 34 56" becomes 0475123456 and stays a different
    // number.
    QString out;
    for (const QChar c : phone) {
        if (c.isDigit())
            out.append(c);
    }
    return out;
}

qint64 userIdByPhone(const DemoData& data, const QString& phone)
{
    const QString wanted = digitsOf(phone);
    // Without this stop, a text with no digits would match the first user who has no phone, since
    // that one also comes down to an empty string.
    if (wanted.isEmpty())
        return 0;
    for (const QJsonValue& value : data.list(u"users"_s)) {
        if (digitsOf(value.toObject().value(u"phone"_s).toString()) == wanted)
            return value.toObject().value(u"id"_s).toInteger();
    }
    return 0;
}

// The profile fields that onboarding still has to collect.
QJsonArray missingProfileFields(const QJsonObject& user)
{
    QJsonArray missing;
    for (const QString& key : { u"phone"_s, u"address"_s, u"postcode"_s, u"city"_s, u"country_id"_s }) {
        // Null, absent and blank text count as missing. A number never does, so any numeric
        // country_id satisfies the check.
        const QJsonValue value = user.value(key);
        if (value.isNull() || value.isUndefined() || (value.isString() && value.toString().trimmed().isEmpty()))
            missing.append(key);
    }
    return missing;
}

Reply profile(RouteContext& context)
{
    QJsonObject user = context.data.user(context.userId);
    // The notification switches the user saved travel with the user record.
    const QJsonObject saved = context.data.value(u"notification_preferences"_s).toObject().value(QString::number(context.userId)).toObject();
    // Merges into the local copy only. A saved preference replaces a user field of the same name
    // in this answer, and the stored user stays as it was.
    for (auto it = saved.constBegin(); it != saved.constEnd(); ++it)
        user.insert(it.key(), it.value());
    // This one list decides three answers. A user with only the city blank gets missing ["city"],
    // profile_incomplete true and the onboarding route; a complete one gets an empty list, false
    // and a null route.
    const QJsonArray missing = missingProfileFields(user);
    return Reply::json(QJsonObject {
        { u"user"_s, user },
        { u"shops"_s, user.value(u"shops"_s) },
        { u"profile_incomplete"_s, !missing.isEmpty() },
        { u"missing"_s, missing },
        { u"next_route"_s, missing.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(u"/onboarding/profile"_s) },
    });
}

Reply profileOptions(RouteContext& context)
{
    QJsonArray countries;
    for (const QJsonValue& value : context.data.list(u"countries"_s)) {
        const QJsonObject country = value.toObject();
        // A country without an is_active flag counts as active; only an explicit false leaves it
        // out. The categories below follow the same rule.
        if (country.value(u"is_active"_s).toBool(true))
            countries.append(QJsonObject { { u"id"_s, country.value(u"id"_s) }, { u"name"_s, country.value(u"name"_s) },
                { u"code"_s, country.value(u"code"_s) }, { u"iso_code"_s, country.value(u"iso_code"_s) } });
    }
    QJsonArray categories;
    for (const QJsonValue& value : context.data.list(u"shop_categories"_s)) {
        const QJsonObject category = value.toObject();
        if (category.value(u"is_active"_s).toBool(true))
            categories.append(QJsonObject { { u"id"_s, category.value(u"id"_s) }, { u"name"_s, category.value(u"name"_s) } });
    }
    const QJsonObject options {
        { u"countries"_s, countries },
        { u"languages"_s, context.data.list(u"languages"_s) },
        { u"timezones"_s, context.data.list(u"option_timezones"_s) },
        { u"date_formats"_s, context.data.list(u"option_date_formats"_s) },
        { u"time_formats"_s, context.data.list(u"option_time_formats"_s) },
        { u"categories"_s, categories },
        { u"devises"_s, context.data.list(u"option_currencies"_s) },
        { u"shops"_s, context.data.user(context.userId).value(u"shops"_s) },
    };
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"options"_s, options } });
}

Reply updateProfile(RouteContext& context)
{
    // A new profile picture comes alone, as the file part "profile_image".
    if (!context.request.parts.isEmpty()) {
        // The first part with the right name, a file name and some content ends the call. The URL
        // is built from the user id and the current milliseconds, so a later upload gets a
        // different address; the picture's bytes are not kept by this route.
        for (const RecordedPart& part : context.request.parts) {
            if (part.name == "profile_image"_L1 && !part.fileName.isEmpty() && !part.content.isEmpty()) {
                const QString url = u"/storage/users/%1/avatar-%2.png"_s.arg(context.userId).arg(QDateTime::currentMSecsSinceEpoch());
                context.data.update(u"users"_s, context.userId, QJsonObject { { u"profile_image"_s, url } });
                return Reply::json(
                    QJsonObject { { u"success"_s, true }, { u"message"_s, u"Photo mise à jour."_s }, { u"user"_s, context.data.user(context.userId) } });
            }
        }
        // Reached when parts were sent but none was a usable picture. Such a request never goes on
        // to the text fields below.
        FormErrors errors;
        errors.add(u"profile_image"_s, u"Veuillez choisir une image."_s);
        return errors.reply();
    }
    const QJsonObject body = context.body();
    FormErrors errors;
    // Updates are partial: a field left out is not checked and stays as it is, while a name that
    // is sent may not be blank.
    if (body.contains(u"first_name"_s) && missingText(body, u"first_name"_s))
        errors.add(u"first_name"_s, u"Le champ prénom est obligatoire."_s);
    if (body.contains(u"last_name"_s) && missingText(body, u"last_name"_s))
        errors.add(u"last_name"_s, u"Le champ nom est obligatoire."_s);
    if (body.contains(u"email"_s)) {
        const QString email = body.value(u"email"_s).toString().trimmed();
        // The lookup runs before the format test, but its result counts only when that test
        // passes. The user's own address is accepted, so saving the form with an unchanged e-mail
        // gives no error.
        const qint64 owner = userIdByEmail(context.data, email);
        if (!validEmail(email))
            errors.add(u"email"_s, u"L'adresse e-mail n'est pas valide."_s);
        else if (owner != 0 && owner != context.userId)
            errors.add(u"email"_s, u"Cette adresse e-mail est déjà utilisée."_s);
    }
    if (!errors.isEmpty())
        return errors.reply();

    // Only these keys are copied from the body; others, such as is_admin or default_shop_id, are
    // dropped without an error. A new profile field has to be listed here before a client can
    // change it.
    static const QStringList editable { u"first_name"_s, u"last_name"_s, u"email"_s, u"phone"_s, u"username"_s, u"country_id"_s, u"language_id"_s,
        u"timezone_id"_s, u"address"_s, u"city"_s, u"postcode"_s, u"simplified_mode"_s, u"profile_photo_url"_s, u"birth_date"_s, u"date_format_id"_s,
        u"time_format_id"_s, u"vcard_shop_id"_s };
    QJsonObject changes;
    for (const QString& key : editable) {
        if (body.contains(key))
            changes.insert(key, body.value(key));
    }
    context.data.update(u"users"_s, context.userId, changes);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Profil mis à jour."_s }, { u"user"_s, context.data.user(context.userId) } });
}

Reply registerAccount(RouteContext& context)
{
    const QJsonObject body = context.body();
    FormErrors errors;
    FormChecks::requireText(errors, body, u"first_name"_s, u"prénom"_s);
    FormChecks::requireText(errors, body, u"last_name"_s, u"nom"_s);
    const QString email = body.value(u"email"_s).toString().trimmed();
    // requireText reports an absent address itself, so the format and the uniqueness are tested
    // only when there is one, and at most one of those two messages is added.
    if (FormChecks::requireText(errors, body, u"email"_s, u"adresse e-mail"_s)) {
        if (!validEmail(email))
            errors.add(u"email"_s, u"L'adresse e-mail n'est pas valide."_s);
        else if (userIdByEmail(context.data, email) != 0)
            errors.add(u"email"_s, u"Cette adresse e-mail est déjà utilisée."_s);
    }
    FormChecks::checkNewPassword(errors, body);
    // Only the JSON number 1 is accepted. toInt gives 0 for true and for the text "1", so both are
    // refused.
    if (body.value(u"accept_cgv"_s).toInt() != 1)
        errors.add(u"accept_cgv"_s, u"Vous devez accepter les conditions générales de vente."_s);
    // Field errors are answered first; the anti-robot check runs only on a form that is otherwise
    // valid.
    if (!errors.isEmpty())
        return errors.reply();
    // The confirmation text agreed with the client's build; anything else is refused as a robot.
    if (body.value(u"human_check"_s).toString() != QStringLiteral(ORVANTIS_REGISTER_HUMAN_CHECK))
        return Reply::json(
            422, QJsonObject { { u"success"_s, false }, { u"message"_s, u"La vérification anti-robot a échoué."_s }, { u"code"_s, u"human_check_failed"_s } });

    // Values the client does not give get fixed defaults. The country and the language are taken
    // only when they are JSON numbers, so an id sent as text is replaced by the default as well,
    // and a phone that is not text becomes null.
    QJsonObject user {
        { u"first_name"_s, body.value(u"first_name"_s).toString().trimmed() },
        { u"last_name"_s, body.value(u"last_name"_s).toString().trimmed() },
        { u"email"_s, email },
        { u"phone"_s, body.value(u"phone"_s).isString() ? body.value(u"phone"_s) : QJsonValue(QJsonValue::Null) },
        { u"username"_s, QJsonValue::Null },
        { u"country_id"_s, body.value(u"country_id"_s).isDouble() ? body.value(u"country_id"_s) : QJsonValue(22) },
        { u"language_id"_s, body.value(u"language_id"_s).isDouble() ? body.value(u"language_id"_s) : QJsonValue(2) },
        { u"timezone_id"_s, 319 },
        { u"default_shop_id"_s, QJsonValue::Null },
        { u"role_id"_s, 1 },
        { u"profile_photo_url"_s, QJsonValue::Null },
        { u"apple_id"_s, QJsonValue::Null },
        { u"has_known_password"_s, true },
        { u"simplified_mode"_s, false },
        { u"is_admin"_s, false },
        { u"two_factor_security"_s, false },
        { u"two_factor_method"_s, QJsonValue::Null },
        { u"address"_s, QJsonValue::Null },
        { u"city"_s, QJsonValue::Null },
        { u"postcode"_s, QJsonValue::Null },
        { u"email_verified_at"_s, QJsonValue::Null },
        { u"created_at"_s, nowUtc(Qt::ISODateWithMs) },
        { u"shop_ids"_s, QJsonArray {} },
    };
    // The insert has to come first, because the password and the token are both tied to the id it
    // returns. The token is issued at once, while email_verified_at is still null.
    const qint64 userId = context.data.insert(u"users"_s, user);
    FormChecks::storePassword(context.data, userId, body.value(u"password"_s).toString());
    return Reply::json(201,
        QJsonObject {
            { u"success"_s, true },
            { u"message"_s, u"Votre compte a été créé. Confirmez votre numéro de téléphone pour l'activer."_s },
            { u"token"_s, context.data.issueToken(userId) },
            { u"user"_s, context.data.user(userId) },
        });
}

// The codes sent by text message, one a number (by its digits): when it was sent, for the wait
// before another and the code's expiry.
QJsonObject activationSendFor(const DemoData& data, const QString& phone)
{
    // Gives an empty object when no send is recorded for the number, and both callers test for
    // that. Since the key is the digits alone, a code requested for "+32 475 12 34 56" is also
    // found under "+32475123456".
    const QJsonObject sends = data.value(u"activation_sends"_s).toObject();
    return sends.value(digitsOf(phone)).toObject();
}

Reply activationSendSms(RouteContext& context)
{
    const QJsonObject body = context.body();
    if (FormErrors errors; !FormChecks::requireText(errors, body, u"phone"_s, u"téléphone"_s))
        return errors.reply();
    const QString phone = body.value(u"phone"_s).toString();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The data set can change the wait; 60 seconds applies when it holds no number for it.
    const qint64 wait = context.data.value(u"activation_resend_wait_seconds"_s).toInteger(60);
    const QJsonObject previous = activationSendFor(context.data, phone);
    if (!previous.isEmpty()) {
        const qint64 elapsed = QDateTime::fromString(previous.value(u"sent_at"_s).toString(), Qt::ISODateWithMs).secsTo(now);
        if (elapsed < wait) {
            // With a wait of 60 and a code sent 45 seconds ago, left is 15, given both in the
            // message and in retry_after. Once the full 60 seconds have passed, a new code is
            // allowed.
            const qint64 left = wait - elapsed;
            return Reply::json(429,
                QJsonObject { { u"success"_s, false }, { u"message"_s, u"Veuillez patienter %1 secondes avant de demander un nouveau code."_s.arg(left) },
                    { u"code"_s, u"too_many_requests"_s }, { u"retry_after"_s, left } });
        }
    }
    // The whole map is read, one entry changed and the map written back, so the other numbers keep
    // their times. A refused request returns before this point, so asking too early does not
    // restart the wait.
    QJsonObject sends = context.data.value(u"activation_sends"_s).toObject();
    sends.insert(digitsOf(phone), QJsonObject { { u"sent_at"_s, now.toString(Qt::ISODateWithMs) } });
    context.data.setValue(u"activation_sends"_s, sends);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Un code de vérification a été envoyé au %1."_s.arg(phone) } });
}

Reply activationVerify(RouteContext& context)
{
    const QJsonObject body = context.body();
    FormErrors errors;
    FormChecks::requireText(errors, body, u"phone"_s, u"téléphone"_s);
    FormChecks::requireText(errors, body, u"code"_s, u"code"_s);
    if (!errors.isEmpty())
        return errors.reply();
    // The expected code is a single value of the data set, the same for every number.
    // activationSendSms creates no code; it only records when one was asked for.
    if (body.value(u"code"_s).toString().trimmed() != context.data.value(u"activation_code"_s).toString())
        return Reply::json(
            422, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Le code de vérification est invalide."_s }, { u"code"_s, u"invalid_code"_s } });
    // A code sent longer ago than its lifetime no longer counts.
    const QJsonObject sent = activationSendFor(context.data, body.value(u"phone"_s).toString());
    // The expiry concerns only a number with a recorded send. With the default lifetime, a code is
    // still accepted after 600 seconds and refused after 601.
    const qint64 lifetime = context.data.value(u"activation_code_lifetime_seconds"_s).toInteger(600);
    if (!sent.isEmpty() && QDateTime::fromString(sent.value(u"sent_at"_s).toString(), Qt::ISODateWithMs).secsTo(QDateTime::currentDateTimeUtc()) > lifetime)
        return Reply::json(
            422, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Le code de vérification a expiré."_s }, { u"code"_s, u"expired_code"_s } });
    // The account is looked up last, so a wrong or expired code is reported before an unknown
    // number.
    const qint64 userId = userIdByPhone(context.data, body.value(u"phone"_s).toString());
    if (userId == 0)
        return Reply::error(404, u"Aucun compte n'est associé à ce numéro de téléphone."_s);
    // Activation by phone is recorded in email_verified_at, the field that registerAccount leaves
    // null.
    context.data.update(u"users"_s, userId, QJsonObject { { u"email_verified_at"_s, nowUtc(Qt::ISODateWithMs) } });
    return Reply::json(QJsonObject {
        { u"success"_s, true },
        { u"message"_s, u"Votre compte est activé."_s },
        { u"token"_s, context.data.issueToken(userId) },
        { u"user"_s, context.data.user(userId) },
    });
}

// A reset link may be asked for once a minute per address, and lives for an hour.
constexpr qint64 kResetThrottleSeconds = 60;
constexpr qint64 kResetLifetimeSeconds = 60 * 60;

// When the reset was asked for; a record without a stamp counts as just asked.
QDateTime resetRequestedAt(const QJsonObject& reset)
{
    const QDateTime at = QDateTime::fromString(reset.value(u"created_at"_s).toString(), Qt::ISODate);
    return at.isValid() ? at : QDateTime::currentDateTimeUtc();
}

Reply forgotPassword(RouteContext& context)
{
    const QJsonObject body = context.body();
    FormErrors errors;
    const QString email = body.value(u"email"_s).toString().trimmed();
    if (FormChecks::requireText(errors, body, u"email"_s, u"adresse e-mail"_s)) {
        if (!validEmail(email))
            errors.add(u"email"_s, u"L'adresse e-mail n'est pas valide."_s);
        else if (userIdByEmail(context.data, email) == 0)
            errors.add(u"email"_s, u"Nous ne trouvons aucun utilisateur avec cette adresse e-mail."_s);
    }
    if (!errors.isEmpty())
        return errors.reply();

    // One link per address: a new one replaces the last, unless that one is too recent.
    QJsonArray resets = context.data.list(u"password_resets"_s);
    // Goes backwards so that removeAt does not shift the entries still to be visited. A request
    // that came too soon returns from inside the loop with the stored list untouched, since resets
    // is a local copy.
    for (qsizetype i = resets.size() - 1; i >= 0; --i) {
        const QJsonObject reset = resets.at(i).toObject();
        if (reset.value(u"email"_s).toString().compare(email, Qt::CaseInsensitive) != 0)
            continue;
        const qint64 waited = resetRequestedAt(reset).secsTo(QDateTime::currentDateTimeUtc());
        if (waited < kResetThrottleSeconds) {
            // The floor of 0 keeps a stamp that lies in the future from giving a wait above 60:
            // waited = -5 gives 60, waited = 20 gives 40.
            const qint64 left = kResetThrottleSeconds - std::max<qint64>(waited, 0);
            return Reply::json(429,
                QJsonObject {
                    { u"message"_s, u"Trop de tentatives. Veuillez patienter %1 secondes avant de réessayer."_s.arg(left) }, { u"retry_after"_s, left } });
        }
        // An older request of the same address is dropped, so its token stops working once the
        // list is written back.
        resets.removeAt(i);
    }
    // The link that the e-mail would carry: its token is kept for the reset call.
    const QString token = u"reset-%1-%2"_s.arg(userIdByEmail(context.data, email)).arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
    // The stamp must be in Qt::ISODate, the format that resetRequestedAt parses for both the
    // throttle and the expiry.
    resets.append(QJsonObject { { u"email"_s, email }, { u"token"_s, token }, { u"created_at"_s, nowUtc(Qt::ISODate) } });
    context.data.setValue(u"password_resets"_s, resets);
    return Reply::json(QJsonObject { { u"message"_s, u"Nous vous avons envoyé par e-mail le lien de réinitialisation du mot de passe."_s } });
}

Reply resetPassword(RouteContext& context)
{
    const QJsonObject body = context.body();
    FormErrors errors;
    FormChecks::requireText(errors, body, u"token"_s, u"jeton"_s);
    FormChecks::requireText(errors, body, u"email"_s, u"adresse e-mail"_s);
    FormChecks::checkNewPassword(errors, body);
    if (!errors.isEmpty())
        return errors.reply();

    const QString email = body.value(u"email"_s).toString().trimmed();
    const QString token = body.value(u"token"_s).toString();
    QJsonArray resets = context.data.list(u"password_resets"_s);
    // The token and the address must match in the same entry. Case is ignored for the address but
    // not for the token.
    for (qsizetype i = 0; i < resets.size(); ++i) {
        const QJsonObject reset = resets.at(i).toObject();
        if (reset.value(u"token"_s).toString() != token || reset.value(u"email"_s).toString().compare(email, Qt::CaseInsensitive) != 0)
            continue;
        // The entry is removed and the list saved before its age is checked, so a link serves once
        // and an expired one is gone after the first try. A second call with the same token ends
        // in the invalid_token answer below.
        resets.removeAt(i);
        context.data.setValue(u"password_resets"_s, resets);
        if (resetRequestedAt(reset).secsTo(QDateTime::currentDateTimeUtc()) > kResetLifetimeSeconds) {
            FormErrors expired;
            expired.add(u"email"_s, u"Ce lien de réinitialisation du mot de passe a expiré. Demandez-en un nouveau."_s);
            return expired.reply(u"expired_token"_s);
        }
        FormChecks::storePassword(context.data, userIdByEmail(context.data, email), body.value(u"password"_s).toString());
        return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Votre mot de passe a été réinitialisé."_s } });
    }
    // Reached when no entry matched: the token is unknown, was already used, or was replaced by a
    // newer request.
    FormErrors invalid;
    invalid.add(u"email"_s, u"Ce jeton de réinitialisation du mot de passe n'est pas valide."_s);
    return invalid.reply(u"invalid_token"_s);
}

} // namespace AuthRoutes
} // namespace

void registerRoutes_auth(BackendRouter& router)
{
    using namespace AuthRoutes;
    // The routes given this access do not read context.userId, so they work without a session. The
    // profile routes depend on it and keep the router's default access.
    constexpr auto open = BackendRouter::Access::Public;
    router.get(u"/user/profile"_s, profile);
    router.get(u"/user/profile/options"_s, profileOptions);
    router.post(u"/user/profile/update"_s, updateProfile);
    router.post(u"/register"_s, registerAccount, open);
    router.post(u"/activation/sms"_s, activationSendSms, open);
    router.post(u"/activation/verify"_s, activationVerify, open);
    router.post(u"/forgot-password"_s, forgotPassword, open);
    router.post(u"/reset-password"_s, resetPassword, open);
}
