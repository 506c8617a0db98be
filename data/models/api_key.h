#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

/** The HTTP verbs allowed on one resource of the public API. */
struct ResourceVerbs {
    QString resource;
    QStringList verbs; // upper-cased

    friend bool operator==(const ResourceVerbs&, const ResourceVerbs&) = default;
};

/** Verbs per resource, in the order the backend (or the built-in table) gives them. */
using ResourcePermissions = QList<ResourceVerbs>;

namespace ApiKeyPermissions {
/** Reads a permissions object: each entry's value through asStringList, verbs upper-cased, empty entries left out. */
[[nodiscard]] ResourcePermissions fromJson(const QJsonValue& value);
/** The resources the backend opens to API keys when it says nothing: customers, suppliers, documents, products, product_categories. */
[[nodiscard]] const ResourcePermissions& builtIn();
/** The verbs of a resource, or nothing when the permissions have no entry for it. */
[[nodiscard]] std::optional<QStringList> verbsFor(const ResourcePermissions& permissions, const QString& resource);
/** The permissions as a QML map from resource to its list of verbs. */
[[nodiscard]] QVariantMap toVariantMap(const ResourcePermissions& permissions);
}

/** A full key shortened for display: up to 12 characters unchanged, else the first 8, "..." and the last 4. */
[[nodiscard]] QString maskApiKey(const QString& key);

/** One API key of the shop as listed; the full key never stays in it. */
struct ApiKey {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString maskedKey MEMBER maskedKey)
    ZV_NULLABLE_PROPERTY(prefix)
    ZV_NULLABLE_PROPERTY(last4)
    ZV_NULLABLE_PROPERTY(shopId)
    Q_PROPERTY(QVariantMap permissions READ permissionsValue)
    Q_PROPERTY(QStringList legacyPermissions MEMBER legacyPermissions)
    Q_PROPERTY(bool isActive MEMBER isActive)
    ZV_NULLABLE_PROPERTY(lastUsedAt)
    ZV_NULLABLE_PROPERTY(createdAt)
    ZV_NULLABLE_PROPERTY(updatedAt)
    ZV_NULLABLE_PROPERTY(usageCount)
    Q_PROPERTY(bool isLegacyFormat READ isLegacyFormat)

public:
    qint64 id = 0;
    QString name;
    QString maskedKey;
    std::optional<QString> prefix;
    std::optional<QString> last4;
    std::optional<qint64> shopId;
    ResourcePermissions permissions;
    QStringList legacyPermissions; // the older form: resource names without verbs
    bool isActive = true;
    std::optional<QDateTime> lastUsedAt;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    std::optional<qint64> usageCount;

    [[nodiscard]] static ApiKey fromJson(const QJsonObject& json);

    friend bool operator==(const ApiKey&, const ApiKey&) = default;

    /** True when the key only names resources, without verbs. */
    [[nodiscard]] bool isLegacyFormat() const { return permissions.isEmpty() && !legacyPermissions.isEmpty(); }
    /** The verbs allowed per resource; a legacy key takes each named resource's verbs from `allowed` (all four when it has none). */
    [[nodiscard]] ResourcePermissions effectivePermissions(const ResourcePermissions& allowed) const;
    /** The number of verbs over all resources of effectivePermissions. */
    [[nodiscard]] qint64 grantCount(const ResourcePermissions& allowed) const;
    /** A copy with the given values; new permissions drop the legacy ones. */
    [[nodiscard]] ApiKey copyWith(std::optional<bool> isActive = std::nullopt, std::optional<QString> name = std::nullopt,
        std::optional<ResourcePermissions> permissions = std::nullopt) const;

private:
    [[nodiscard]] QVariantMap permissionsValue() const { return ApiKeyPermissions::toVariantMap(permissions); }
};

/** A key just created or regenerated, with its full secret, shown once and kept nowhere. */
struct ApiKeySecret {
    Q_GADGET
    Q_PROPERTY(QVariant apiKey READ apiKeyValue)
    Q_PROPERTY(QString secret MEMBER secret)
    Q_PROPERTY(bool regenerated MEMBER regenerated)

public:
    std::optional<ApiKey> apiKey;
    QString secret;
    bool regenerated = false;

    /** Reads a create or regenerate answer; `regenerated` says which of the two it was. */
    [[nodiscard]] static ApiKeySecret fromJson(const QJsonObject& json, bool regenerated = false);
    /** "ApiKeySecret(<id or null>, secret: <redacted>)": never the secret itself. */
    [[nodiscard]] QString toString() const;

private:
    [[nodiscard]] QVariant apiKeyValue() const { return RecordJson::variant(apiKey); }
};

QDebug operator<<(QDebug debug, const ApiKeySecret& secret);

/** The counters above the key list. */
struct ApiKeyStats {
    Q_GADGET
    Q_PROPERTY(qint64 total MEMBER total)
    Q_PROPERTY(qint64 active MEMBER active)
    Q_PROPERTY(qint64 inactive MEMBER inactive)
    Q_PROPERTY(qint64 usedLast30Days MEMBER usedLast30Days)
    Q_PROPERTY(qint64 neverUsed MEMBER neverUsed)

public:
    qint64 total = 0;
    qint64 active = 0;
    qint64 inactive = 0;
    qint64 usedLast30Days = 0; // last used later than 30 days before `now`
    qint64 neverUsed = 0;

    [[nodiscard]] static ApiKeyStats fromKeys(const QList<ApiKey>& keys, const QDateTime& now = QDateTime::currentDateTimeUtc());
};

/** Everything the API keys screen loads in one call. */
struct ApiKeysFeed {
    Q_GADGET
    Q_PROPERTY(QList<ApiKey> apiKeys MEMBER apiKeys)
    Q_PROPERTY(QVariantMap resourceMethods READ resourceMethodsValue)
    ZV_NULLABLE_PROPERTY(shopId)
    ZV_NULLABLE_PROPERTY(shopName)
    Q_PROPERTY(bool canUpdate MEMBER canUpdate)
    Q_PROPERTY(bool canRegenerate MEMBER canRegenerate)

public:
    QList<ApiKey> apiKeys;
    ResourcePermissions resourceMethods = ApiKeyPermissions::builtIn();
    std::optional<qint64> shopId;
    std::optional<QString> shopName;
    bool canUpdate = false;
    bool canRegenerate = false;

    [[nodiscard]] static ApiKeysFeed fromJson(const QJsonObject& json);
    /** A copy with that key list. */
    [[nodiscard]] ApiKeysFeed withKeys(QList<ApiKey> keys) const;
    [[nodiscard]] ApiKeyStats stats(const QDateTime& now = QDateTime::currentDateTimeUtc()) const { return ApiKeyStats::fromKeys(apiKeys, now); }

private:
    [[nodiscard]] QVariantMap resourceMethodsValue() const { return ApiKeyPermissions::toVariantMap(resourceMethods); }
};
