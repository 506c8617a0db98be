/*
 * Reads API keys from the backend's JSON and works out which verbs they grant. Two permission
 * forms live side by side: the current one lists verbs per resource, the older one just names
 * resources, and effectivePermissions() brings both to the first form with the help of a table of
 * allowed verbs. That table comes with the feed, or from builtIn() when the feed has none.
 * Statistics and grant counts are computed from the records when asked for, not stored.
 */
#include "data/models/api_key.h"

#include "data/models/json_helpers.h"
#include "data/models/paginated.h"

using namespace Qt::StringLiterals;

namespace ApiKeyPermissions {

ResourcePermissions fromJson(const QJsonValue& value)
{
    ResourcePermissions out;
    const QJsonObject object = asMap(value);
    // QJsonObject iterates in its own key order, so the result follows that order and not the
    // order of the JSON text.
    for (auto it = object.begin(); it != object.end(); ++it) {
        QStringList verbs = asStringList(it.value());
        // Leaving the entry out makes verbsFor() answer nullopt for this resource instead of an
        // empty list.
        if (verbs.isEmpty())
            continue;
        for (QString& verb : verbs)
            verb = verb.toUpper();
        out.append({ it.key(), verbs });
    }
    return out;
}

const ResourcePermissions& builtIn()
{
    // Local statics are built on the first call and live until the program ends, so the returned
    // reference stays valid for callers that keep it.
    static const QStringList all { u"GET"_s, u"POST"_s, u"PUT"_s, u"DELETE"_s };
    static const ResourcePermissions table {
        { u"customers"_s, all },
        { u"suppliers"_s, all },
        { u"documents"_s, { u"GET"_s, u"POST"_s, u"PUT"_s } },
        { u"products"_s, all },
        { u"product_categories"_s, { u"GET"_s } },
    };
    return table;
}

std::optional<QStringList> verbsFor(const ResourcePermissions& permissions, const QString& resource)
{
    // The match is case-sensitive, and the first entry wins if a resource is listed twice.
    for (const ResourceVerbs& entry : permissions) {
        if (entry.resource == resource)
            return entry.verbs;
    }
    return std::nullopt;
}

QVariantMap toVariantMap(const ResourcePermissions& permissions)
{
    QVariantMap out;
    // The map sorts by resource and insert() replaces, so the list's order is lost and the last of
    // two equal resources stays.
    for (const ResourceVerbs& entry : permissions)
        out.insert(entry.resource, entry.verbs);
    return out;
}

}

QString maskApiKey(const QString& key)
{
    // Up to 12 characters, the 8 leading and 4 trailing ones would already cover the whole key. A
    // 13-character key is the first to be shortened.
    if (key.size() <= 12)
        return key;
    return key.left(8) + u"..."_s + key.right(4);
}

ApiKey ApiKey::fromJson(const QJsonObject& json)
{
    ApiKey out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(json.value("name"_L1));
    const std::optional<QString> fullKey = asTextOrNull(json.value("key"_L1));
    // The backend's own mask wins over one computed from the full key; the bare prefix is the last
    // resort.
    if (const auto masked = asTextOrNull(json.value("masked_key"_L1)))
        out.maskedKey = *masked;
    else if (fullKey)
        out.maskedKey = maskApiKey(*fullKey);
    else
        out.maskedKey = asTextOrNull(json.value("prefix"_L1)).value_or(QString());
    out.prefix = asTextOrNull(json.value("prefix"_L1));
    // 13 is the first length maskApiKey() shortens, so a prefix is derived just for keys long
    // enough to be masked.
    if (!out.prefix && fullKey && fullKey->size() >= 13)
        out.prefix = fullKey->left(8);
    out.last4 = asTextOrNull(json.value("last4"_L1));
    out.shopId = asIntOrNull(json.value("shop_id"_L1));
    const QJsonValue permissions = json.value("permissions"_L1);
    // The JSON type picks the form: an object holds verbs per resource, an array holds the older
    // list of names.
    if (permissions.isObject())
        out.permissions = ApiKeyPermissions::fromJson(permissions);
    else if (permissions.isArray())
        out.legacyPermissions = asStringList(permissions);
    // The separate older key is consulted just when "permissions" gave nothing, so one record
    // never ends up with both forms filled.
    if (out.legacyPermissions.isEmpty() && out.permissions.isEmpty())
        out.legacyPermissions = asStringList(json.value("legacy_permissions"_L1));
    out.isActive = asBool(json.value("is_active"_L1), true);
    out.lastUsedAt = asDateTime(json.value("last_used_at"_L1));
    out.createdAt = asDateTime(json.value("created_at"_L1));
    out.updatedAt = asDateTime(json.value("updated_at"_L1));
    out.usageCount = asIntOrNull(json.value("usage_count"_L1));
    return out;
}

ResourcePermissions ApiKey::effectivePermissions(const ResourcePermissions& allowed) const
{
    // A key with both lists empty is not legacy either: it returns its empty list here and grants
    // nothing.
    if (!isLegacyFormat())
        return permissions;
    static const QStringList all { u"GET"_s, u"POST"_s, u"PUT"_s, u"DELETE"_s };
    ResourcePermissions out;
    // With the built-in table, legacy names "documents" and "invoices" give GET, POST, PUT for the
    // first and all four verbs for the unlisted second, so grantCount() returns 7.
    for (const QString& resource : legacyPermissions)
        out.append({ resource, ApiKeyPermissions::verbsFor(allowed, resource).value_or(all) });
    return out;
}

qint64 ApiKey::grantCount(const ResourcePermissions& allowed) const
{
    qint64 count = 0;
    for (const ResourceVerbs& entry : effectivePermissions(allowed))
        count += entry.verbs.size();
    return count;
}

ApiKey ApiKey::copyWith(std::optional<bool> newIsActive, std::optional<QString> newName, std::optional<ResourcePermissions> newPermissions) const
{
    ApiKey copy = *this;
    if (newIsActive)
        copy.isActive = *newIsActive;
    if (newName)
        copy.name = *newName;
    // An empty list differs from nullopt here: it replaces the permissions and clears the legacy
    // names, leaving a key that grants nothing.
    if (newPermissions) {
        copy.permissions = *newPermissions;
        copy.legacyPermissions.clear();
    }
    return copy;
}

ApiKeySecret ApiKeySecret::fromJson(const QJsonObject& json, bool regenerated)
{
    ApiKeySecret out;
    // When neither key holds an object, apiKey stays empty and toString() prints null for the id.
    if (const auto key = asMapOrNull(json.value("api_key"_L1)))
        out.apiKey = ApiKey::fromJson(*key);
    else if (const auto data = asMapOrNull(json.value("data"_L1)))
        out.apiKey = ApiKey::fromJson(*data);
    out.secret = asText(firstOf(json, { "secret"_L1, "plain_key"_L1 }));
    out.regenerated = regenerated;
    return out;
}

QString ApiKeySecret::toString() const
{
    const QString id = apiKey ? QString::number(apiKey->id) : u"null"_s;
    return u"ApiKeySecret("_s + id + u", secret: <redacted>)"_s;
}

QDebug operator<<(QDebug debug, const ApiKeySecret& secret)
{
    // The saver restores the stream's settings on return, so noquote() does not change how the
    // caller's later values are printed.
    const QDebugStateSaver saver(debug);
    debug.noquote() << secret.toString();
    return debug;
}

ApiKeyStats ApiKeyStats::fromKeys(const QList<ApiKey>& keys, const QDateTime& now)
{
    ApiKeyStats out;
    // 2,592,000 seconds are 30 days of 86,400. The comparison below is strict, so a key last used
    // exactly at that instant is not counted as recent.
    const QDateTime since = now.addSecs(-2'592'000);
    for (const ApiKey& key : keys) {
        ++out.total;
        if (key.isActive)
            ++out.active;
        // A key used longer ago than that falls in neither counter, so neverUsed and
        // usedLast30Days need not add up to total.
        if (!key.lastUsedAt)
            ++out.neverUsed;
        else if (*key.lastUsedAt > since)
            ++out.usedLast30Days;
    }
    out.inactive = out.total - out.active;
    return out;
}

ApiKeysFeed ApiKeysFeed::fromJson(const QJsonObject& json)
{
    ApiKeysFeed out;
    out.apiKeys = JsonHelpers::readRows<ApiKey>(findRows(json, { u"api_keys"_s, u"data"_s }), ApiKey::fromJson);
    const ResourcePermissions methods = ApiKeyPermissions::fromJson(json.value("resource_methods"_L1));
    // An absent or empty table is replaced as a whole; a partial one is taken as it is, without
    // merging in the built-in entries.
    out.resourceMethods = methods.isEmpty() ? ApiKeyPermissions::builtIn() : methods;
    const QJsonObject shop = asMap(json.value("shop"_L1));
    const QJsonValue flatShopId = firstOf(json, { "shop_id"_L1 });
    // The flat "shop_id" wins; the id nested under "shop" is used when the flat key is absent.
    out.shopId = asIntOrNull(flatShopId.isUndefined() ? shop.value("id"_L1) : flatShopId);
    out.shopName = asTextOrNull(shop.value("name"_L1));
    const QJsonObject capabilities = asMap(json.value("capabilities"_L1));
    out.canUpdate = asBool(capabilities.value("update"_L1));
    out.canRegenerate = asBool(capabilities.value("regenerate"_L1));
    return out;
}

ApiKeysFeed ApiKeysFeed::withKeys(QList<ApiKey> keys) const
{
    ApiKeysFeed copy = *this;
    copy.apiKeys = std::move(keys);
    return copy;
}

#include "moc_api_key.cpp"
