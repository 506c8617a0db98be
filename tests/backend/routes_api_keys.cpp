// API keys routes: the current shop's keys with the verbs each resource allows and the user's
// capabilities; creating, editing, switching, regenerating and deleting keys. Only the shop's owner
// may change keys; the full secret is answered once, on creation and regeneration.

#include "backend_router.h"
#include "form_errors.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace ApikeysRoutes {

// Each record carries a shop_id, and the whole list is shared by the shops, so every read of a key
// has to filter on it: feed does so in its loop, the other routes through ownKey.
const QString kKeys = u"apikeys_keys"_s;
// Maps a resource name to the array of verbs it accepts. checkedPermissions turns the request's
// verbs to upper case before comparing, so only entries written in upper case can match.
const QString kResourceMethods = u"apikeys_resource_methods"_s;
constexpr qint64 kOwnerId = 1; // Camille Dubois owns both demo shops

const QString kMissingShops = u"apikeys_missing_shops"_s;

/** Shops on a backend whose mobile API offers no key routes yet: every key route answers 404. */
bool missingHere(const RouteContext& context)
{
    // The stored value is an array of shop ids. A value that is not an array reads as an empty
    // one, and then no shop is excluded.
    return context.data.value(kMissingShops).toArray().contains(QJsonValue(context.currentShopId()));
}

Reply notOffered()
{
    return Reply::error(404, u"Not Found"_s);
}

/** A route that answers 404 in the shops without keys. */
template <Reply (*route)(RouteContext&)> Reply offered(RouteContext& context)
{
    // The handler is a template argument, so each instantiation is a plain function that the
    // router can take. The shop is tested first: where keys are not offered, even a user who may
    // not manage them gets 404 and not the 403 of forbidden().
    return missingHere(context) ? notOffered() : route(context);
}

bool canManage(const RouteContext& context)
{
    // The owner is recognised by user id alone, whatever the current shop. feed sends this same
    // answer as the capabilities, so what the client is told agrees with what the write routes
    // enforce.
    return context.userId == kOwnerId;
}

Reply forbidden()
{
    return Reply::error(403, u"Seul le responsable de la boutique peut gérer les clés API."_s, u"api_keys_forbidden"_s);
}

// Returns the key only when it belongs to the current shop. A key of another shop gives the same
// empty object as an unknown id, so the callers answer 404 for both.
QJsonObject ownKey(const RouteContext& context, qint64 id)
{
    const QJsonObject key = context.data.record(kKeys, id);
    if (key.isEmpty() || key.value(u"shop_id"_s).toInteger() != context.currentShopId())
        return {};
    return key;
}

/** The permissions of a request checked against the verbs each resource allows; the errors go to `errors`. */
QJsonObject checkedPermissions(const RouteContext& context, const QJsonValue& given, FormErrors& errors)
{
    const QJsonObject allowed = context.data.value(kResourceMethods).toObject();
    if (!given.isObject() || given.toObject().isEmpty()) {
        errors.add(u"permissions"_s, u"Choisissez au moins une permission."_s);
        return {};
    }
    QJsonObject out;
    const QJsonObject permissions = given.toObject();
    // The loop goes on after an error, so the later resources are still checked. With GET and POST
    // allowed on a resource, the verbs "get", "GET" and "DELETE" keep GET once and report DELETE.
    for (auto it = permissions.constBegin(); it != permissions.constEnd(); ++it) {
        const QJsonArray verbs = allowed.value(it.key()).toArray();
        // A resource absent from the table and one listed without verbs both read as an empty
        // array, so both count as unknown.
        if (verbs.isEmpty()) {
            errors.add(u"permissions"_s, u"Ressource inconnue : %1."_s.arg(it.key()));
            continue;
        }
        QJsonArray kept;
        for (const QJsonValue& verb : it.value().toArray()) {
            const QString upper = verb.toString().toUpper();
            if (!verbs.contains(upper))
                errors.add(u"permissions"_s, u"Méthode %1 non autorisée sur %2."_s.arg(upper, it.key()));
            else if (!kept.contains(upper))
                kept.append(upper);
        }
        // A resource left with no accepted verb is not stored, so every resource in the result has
        // at least one.
        if (!kept.isEmpty())
            out.insert(it.key(), kept);
    }
    return out;
}

/** A new secret and the parts of it that are kept: the prefix, the last four characters and a hash. */
QString newSecret(QJsonObject& key)
{
    // The bytes may start uninitialised because fillRange overwrites them all. It writes whole
    // 32-bit words, here 24 / 4 = 6, so the size must stay a multiple of 4 or the last bytes would
    // be undefined.
    QByteArray random(24, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    // Hex turns the 24 bytes into 48 characters, which makes the secret 52 long with "ovk_". The
    // kept prefix of 8 is therefore "ovk_" and the first four hex digits.
    const QString secret = u"ovk_"_s + QString::fromLatin1(random.toHex());
    key.insert(u"prefix"_s, secret.left(8));
    key.insert(u"last4"_s, secret.right(4));
    key.insert(u"masked_key"_s, QString(secret.left(8) + u"..."_s + secret.right(4)));
    // The record gets only the SHA-256 of the full text. The secret leaves through the return
    // value, so a caller that drops it cannot get it back from the stored key.
    key.insert(u"key_hash"_s, QString::fromLatin1(QCryptographicHash::hash(secret.toUtf8(), QCryptographicHash::Sha256).toHex()));
    return secret;
}

/** A key as the API lists it: never its hash. */
QJsonObject listed(QJsonObject key)
{
    // The parameter is a copy, so the stored record keeps its hash. Every answer that carries a
    // key passes through here.
    key.remove(u"key_hash"_s);
    return key;
}

Reply feed(RouteContext& context)
{
    const qint64 shopId = context.currentShopId();
    QJsonArray keys;
    for (const QJsonValue& value : context.data.list(kKeys)) {
        if (value.toObject().value(u"shop_id"_s).toInteger() == shopId)
            keys.append(listed(value.toObject()));
    }
    const QJsonObject shop = context.data.record(u"shops"_s, shopId);
    return Reply::json(QJsonObject {
        { u"success"_s, true },
        { u"api_keys"_s, keys },
        { u"resource_methods"_s, context.data.value(kResourceMethods) },
        { u"shop_id"_s, shopId },
        { u"shop"_s, QJsonObject { { u"id"_s, shopId }, { u"name"_s, shop.value(u"name"_s) } } },
        { u"capabilities"_s, QJsonObject { { u"update"_s, canManage(context) }, { u"regenerate"_s, canManage(context) } } },
    });
}

Reply create(RouteContext& context)
{
    // The right is checked before the body is read, so a user who may not manage keys gets 403 and
    // no field errors.
    if (!canManage(context))
        return forbidden();
    const QJsonObject body = context.body();
    FormErrors errors;
    const QString name = body.value(u"name"_s).toString().trimmed();
    if (name.isEmpty())
        errors.add(u"name"_s, u"Le nom de la clé est obligatoire."_s);
    const QJsonObject permissions = checkedPermissions(context, body.value(u"permissions"_s), errors);
    if (!errors.isEmpty())
        return errors.reply();
    QJsonObject key { { u"shop_id"_s, context.currentShopId() }, { u"name"_s, name }, { u"permissions"_s, permissions }, { u"is_active"_s, true },
        { u"last_used_at"_s, QJsonValue::Null }, { u"usage_count"_s, 0 }, { u"created_at"_s, u"2026-12-15T10:00:00.000000Z"_s },
        { u"updated_at"_s, u"2026-12-15T10:00:00.000000Z"_s } };
    // newSecret writes the prefix, mask and hash into key, so it must run before the insert.
    const QString secret = newSecret(key);
    const qint64 id = context.data.insert(kKeys, key);
    return Reply::json(201,
        QJsonObject { { u"success"_s, true }, { u"message"_s, u"Clé API créée. Copiez-la maintenant : elle ne sera plus affichée."_s },
            { u"api_key"_s, listed(context.data.record(kKeys, id)) }, { u"secret"_s, secret } });
}

Reply update(RouteContext& context)
{
    if (!canManage(context))
        return forbidden();
    const qint64 id = context.argId(0);
    // The key is looked up before the form is checked, so an unknown id gives 404 even when the
    // fields are wrong too.
    if (ownKey(context, id).isEmpty())
        return Reply::error(404, u"Clé API introuvable."_s);
    const QJsonObject body = context.body();
    FormErrors errors;
    const QString name = body.value(u"name"_s).toString().trimmed();
    if (name.isEmpty())
        errors.add(u"name"_s, u"Le nom de la clé est obligatoire."_s);
    // An edit must send both the name and the permissions, even to change just one of them.
    const QJsonObject permissions = checkedPermissions(context, body.value(u"permissions"_s), errors);
    if (!errors.isEmpty())
        return errors.reply();
    context.data.update(kKeys, id, { { u"name"_s, name }, { u"permissions"_s, permissions }, { u"updated_at"_s, u"2026-12-15T10:00:00.000000Z"_s } });
    return Reply::json(
        QJsonObject { { u"success"_s, true }, { u"message"_s, u"Clé API mise à jour."_s }, { u"api_key"_s, listed(context.data.record(kKeys, id)) } });
}

Reply toggle(RouteContext& context)
{
    if (!canManage(context))
        return forbidden();
    const qint64 id = context.argId(0);
    const QJsonObject key = ownKey(context, id);
    if (key.isEmpty())
        return Reply::error(404, u"Clé API introuvable."_s);
    // Flips the stored state and takes nothing from the request, so two calls in a row bring the
    // key back to where it was. A record without the flag reads as inactive and is switched on.
    const bool active = !key.value(u"is_active"_s).toBool();
    context.data.update(kKeys, id, { { u"is_active"_s, active } });
    return Reply::json(
        QJsonObject { { u"success"_s, true }, { u"message"_s, active ? u"Clé API activée."_s : u"Clé API désactivée."_s }, { u"is_active"_s, active } });
}

Reply regenerate(RouteContext& context)
{
    if (!canManage(context))
        return forbidden();
    const qint64 id = context.argId(0);
    QJsonObject key = ownKey(context, id);
    if (key.isEmpty())
        return Reply::error(404, u"Clé API introuvable."_s);
    // Overwrites the prefix, last characters, mask and hash in this copy of the record. The name,
    // the permissions and the active state are carried over, while the usage figures start again.
    const QString secret = newSecret(key);
    key.insert(u"usage_count"_s, 0);
    key.insert(u"last_used_at"_s, QJsonValue::Null);
    context.data.update(kKeys, id, key);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Clé API régénérée. L'ancienne clé ne fonctionne plus."_s },
        { u"data"_s, listed(context.data.record(kKeys, id)) }, { u"plain_key"_s, secret } });
}

Reply removeKey(RouteContext& context)
{
    if (!canManage(context))
        return forbidden();
    const qint64 id = context.argId(0);
    if (ownKey(context, id).isEmpty())
        return Reply::error(404, u"Clé API introuvable."_s);
    context.data.remove(kKeys, id);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Clé API supprimée."_s } });
}

} // namespace ApikeysRoutes
} // namespace

void registerRoutes_api_keys(BackendRouter& router)
{
    using namespace ApikeysRoutes;
    // Each handler is wrapped in offered; one registered without it would also answer in the shops
    // that have no keys.
    router.get(u"/api-keys"_s, offered<feed>);
    router.post(u"/api-keys"_s, offered<create>);
    router.put(u"/api-keys/(\\d+)"_s, offered<update>);
    router.del(u"/api-keys/(\\d+)"_s, offered<removeKey>);
    router.post(u"/api-keys/(\\d+)/toggle"_s, offered<toggle>);
    router.post(u"/api-keys/(\\d+)/regenerate"_s, offered<regenerate>);
}
