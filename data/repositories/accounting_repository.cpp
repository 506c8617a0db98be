/*
 * Builds the requests for a shop's accounting offices and for the accounting software channels,
 * and reads the answers. Office calls hang under the path of one shop, channel calls under a root
 * of their own without a shop id. Each coroutine builds its path and body, suspends on the client,
 * then reads the answer; nothing here catches, so a client error reaches whoever awaits the task.
 */
#include "data/repositories/accounting_repository.h"

#include "data/models/json_helpers.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// Shared by the list, the per-channel paths and the period sync, so all three move together if the
// root changes.
const QString kChannels = u"/accounting-integrations"_s;

QString accountingPath(qint64 shopId)
{
    return u"/shops/"_s + pathSegment(shopId) + u"/accounting"_s;
}

QString channelPath(qint64 id)
{
    return kChannels + u'/' + pathSegment(id);
}

}

AccountingRepository::AccountingRepository(ApiClient& client)
    : BaseRepository(client)
{
}

QJsonObject AccountingRepository::linkBody(qint64 officeId, const QJsonValue& access)
{
    // A null access, the default of link, is dropped by clean: office 12 without one gives
    // {"fiduciary_id": 12}.
    return clean(QJsonObject { { u"fiduciary_id"_s, officeId }, { u"access"_s, access } });
}

QJsonObject AccountingRepository::periodSyncBody(const QString& period, const QStringList& documentTypes, bool dry)
{
    // Not passed through clean: a real run states "dry": false outright, and an empty type list
    // goes out as [].
    return QJsonObject { { u"period"_s, period }, { u"types"_s, QJsonArray::fromStringList(documentTypes) }, { u"dry"_s, dry } };
}

// ---- accounting offices ----

QCoro::Task<ApiAck> AccountingRepository::invite(qint64 shopId, QJsonObject body)
{
    // Parameters are taken by value in these coroutines: the frame keeps its own copy, where a
    // reference could dangle once co_await suspends.
    const QJsonObject answer = co_await client().post(accountingPath(shopId) + u"/invite"_s, body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> AccountingRepository::link(qint64 shopId, qint64 officeId, QJsonValue access)
{
    const QJsonObject body = linkBody(officeId, access);
    const QJsonObject answer = co_await client().post(accountingPath(shopId) + u"/link"_s, body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ShopAccountingLinks> AccountingRepository::links(qint64 shopId)
{
    const QJsonObject answer = co_await client().get(accountingPath(shopId));
    co_return ShopAccountingLinks::fromJson(answer);
}

QCoro::Task<QList<FiduciarySearchResult>> AccountingRepository::search(qint64 shopId, QString text)
{
    const ApiQuery query { { u"q"_s, text } };
    const QJsonObject answer = co_await client().get(accountingPath(shopId) + u"/search"_s, query);
    const auto reader = &FiduciarySearchResult::fromJson;
    co_return JsonHelpers::readRows<FiduciarySearchResult>(rows(answer, { u"results"_s, u"data"_s }), reader);
}

QCoro::Task<ApiAck> AccountingRepository::setDefault(qint64 shopId, qint64 officeId)
{
    const QJsonObject body { { u"fiduciary_id"_s, officeId } };
    const QJsonObject answer = co_await client().post(accountingPath(shopId) + u"/set-default"_s, body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> AccountingRepository::unlink(qint64 shopId, qint64 officeId)
{
    // The office goes in the path, not in a body: shop 7 and office 12 give
    // "/shops/7/accounting/unlink/12".
    const QJsonObject answer = co_await client().deleteResource(accountingPath(shopId) + u"/unlink/"_s + pathSegment(officeId));
    co_return ApiAck::fromJson(answer);
}

// ---- accounting software channels ----

QCoro::Task<QList<AccountingIntegration>> AccountingRepository::integrations()
{
    const QJsonObject answer = co_await client().get(kChannels);
    const std::optional<qint64> defaultId = asIntOrNull(answer.value("default_id"_L1));
    // The default id stands once beside the rows, so the reader captures it by value and hands it
    // to each row's fromJson.
    const auto reader = [defaultId](const QJsonObject& row) { return AccountingIntegration::fromJson(row, defaultId); };
    co_return JsonHelpers::readRows<AccountingIntegration>(rows(answer, { u"integrations"_s, u"data"_s }), reader);
}

QCoro::Task<ApiAck> AccountingRepository::saveConfig(qint64 integrationId, QJsonObject configuration)
{
    const QJsonObject answer = co_await client().post(channelPath(integrationId) + u"/config"_s, configuration);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> AccountingRepository::sendAll(qint64 integrationId)
{
    const QJsonObject answer = co_await client().post(channelPath(integrationId) + u"/send-all"_s, QJsonObject());
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<QJsonObject> AccountingRepository::periodSync(QString period, QStringList documentTypes, bool dry)
{
    const QJsonObject body = periodSyncBody(period, documentTypes, dry);
    co_return co_await client().post(kChannels + u"/period-sync"_s, body);
}
