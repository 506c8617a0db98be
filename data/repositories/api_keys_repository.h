#pragma once

#include "data/models/api_ack.h"
#include "data/models/api_key.h"
#include "data/repositories/base_repository.h"

#include <QJsonObject>
#include <QString>
#include <qcorotask.h>

#include <optional>

/**
 * The shop's API keys: the list with the resource verbs and the user's capabilities, creating, editing,
 * switching on or off, regenerating and deleting keys. Keeps nothing; the full secret only passes
 * through the ApiKeySecret that create and regenerate answer.
 */
class ApiKeysRepository : public BaseRepository {
public:
    explicit ApiKeysRepository(ApiClient& client);

    /** The permissions as the backend takes them: an object from resource name to its list of verbs. */
    [[nodiscard]] static QJsonObject permissionsJson(const ResourcePermissions& permissions);

    /** GET "/api-keys": the keys, the verbs per resource (the built-in table when none come), the shop and the capabilities. */
    QCoro::Task<ApiKeysFeed> feed();
    /** POST "/api-keys" with "name" and "permissions". */
    QCoro::Task<ApiKeySecret> create(QString name, ResourcePermissions permissions);
    /** PUT "/api-keys/<id>" with "name" and "permissions": the answer's "api_key" object, or none without one. */
    QCoro::Task<std::optional<ApiKey>> update(qint64 id, QString name, ResourcePermissions permissions);
    /** POST "/api-keys/<id>/toggle" with "{}": the key's new active state (false when the answer does not say). */
    QCoro::Task<bool> toggle(qint64 id);
    /** POST "/api-keys/<id>/regenerate" with "{}": the key and its new secret. */
    QCoro::Task<ApiKeySecret> regenerate(qint64 id);
    /** DELETE "/api-keys/<id>" (the backend's "delete"; the name is a C++ keyword). */
    QCoro::Task<ApiAck> remove(qint64 id);
};
