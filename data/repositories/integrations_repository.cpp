#include "data/repositories/integrations_repository.h"

#include "core/api_exception.h"
#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

namespace {

// One level above the mobile API: the client resolves the dot segment against its base URL.
const QString kCatalog = u"/../integrations"_s;

}

IntegrationsRepository::IntegrationsRepository(ApiClient& client)
    : BaseRepository(client)
{
}

QCoro::Task<IntegrationsCatalog> IntegrationsRepository::catalog(QString locale)
{
    const ApiQuery query { { u"locale"_s, locale } };
    const QJsonObject answer = co_await client().get(kCatalog, query);
    co_return IntegrationsCatalog::fromJson(answer);
}

QCoro::Task<bool> IntegrationsRepository::togglePin(QString slug)
{
    // Built before the request: a slug that cannot stand as one segment throws here and nothing is sent.
    const QString path = kCatalog + u'/' + pathSegment(slug) + u"/pin"_s;
    const QJsonObject answer = co_await client().post(path, QJsonObject());
    // A refusal inside a 200 answer is no pin change: it fails with its message.
    requireSuccess(answer);
    co_return asBool(answer.value("pinned"_L1));
}
