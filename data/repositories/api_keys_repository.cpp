/*
 * Lists, creates, edits, toggles, regenerates and deletes API keys over the client. Every call
 * follows the same order: send, requireSuccess on the whole answer, then read the result, so a
 * refused answer is not mistaken for an empty one.
 */
#include "data/repositories/api_keys_repository.h"

#include "core/api_exception.h"
#include "data/models/json_helpers.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

QString keyPath(qint64 id)
{
    return u"/api-keys/"_s + pathSegment(id);
}

}

ApiKeysRepository::ApiKeysRepository(ApiClient& client)
    : BaseRepository(client)
{
}

QJsonObject ApiKeysRepository::permissionsJson(const ResourcePermissions& permissions)
{
    QJsonObject out;
    // Entries are keyed by resource, so when one appears twice the later verbs replace the
    // earlier; an empty verb list is kept as [].
    for (const ResourceVerbs& entry : permissions)
        out.insert(entry.resource, QJsonArray::fromStringList(entry.verbs));
    return out;
}

QCoro::Task<ApiKeysFeed> ApiKeysRepository::feed()
{
    const QJsonObject answer = co_await client().get(u"/api-keys"_s);
    requireSuccess(answer);
    co_return ApiKeysFeed::fromJson(answer);
}

QCoro::Task<ApiKeySecret> ApiKeysRepository::create(QString name, ResourcePermissions permissions)
{
    const QJsonObject body { { u"name"_s, name }, { u"permissions"_s, permissionsJson(permissions) } };
    const QJsonObject answer = co_await client().post(u"/api-keys"_s, body);
    requireSuccess(answer);
    // False here and true in regenerate is the only difference in how the two answers are read.
    co_return ApiKeySecret::fromJson(answer, false);
}

QCoro::Task<std::optional<ApiKey>> ApiKeysRepository::update(qint64 id, QString name, ResourcePermissions permissions)
{
    const QJsonObject body { { u"name"_s, name }, { u"permissions"_s, permissionsJson(permissions) } };
    const QJsonObject answer = co_await client().put(keyPath(id), body);
    requireSuccess(answer);
    const QJsonValue key = answer.value("api_key"_L1);
    // An empty optional means the update passed requireSuccess but the answer holds no key object;
    // it does not stand for a refused write.
    if (!key.isObject())
        co_return std::nullopt;
    co_return ApiKey::fromJson(key.toObject());
}

QCoro::Task<bool> ApiKeysRepository::toggle(qint64 id)
{
    const QJsonObject answer = co_await client().post(keyPath(id) + u"/toggle"_s, QJsonObject {});
    requireSuccess(answer);
    // The request names no wanted state, so the resulting one is taken from the answer.
    co_return asBool(answer.value("is_active"_L1));
}

QCoro::Task<ApiKeySecret> ApiKeysRepository::regenerate(qint64 id)
{
    const QJsonObject answer = co_await client().post(keyPath(id) + u"/regenerate"_s, QJsonObject {});
    requireSuccess(answer);
    co_return ApiKeySecret::fromJson(answer, true);
}

QCoro::Task<ApiAck> ApiKeysRepository::remove(qint64 id)
{
    const QJsonObject answer = co_await client().deleteResource(keyPath(id));
    requireSuccess(answer);
    co_return ApiAck::fromJson(answer);
}
