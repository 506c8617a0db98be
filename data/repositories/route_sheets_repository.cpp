/*
 * Turns each route-sheet operation into one awaited request on the shared client and parses the
 * JSON answer into a model, except for the export, which passes raw bytes through. The coroutines
 * take their arguments by value, because a reference could dangle once the request suspends them.
 */
#include "data/repositories/route_sheets_repository.h"

#include "data/models/json_helpers.h"

#include <QVariant>

using namespace Qt::StringLiterals;

RouteSheetsRepository::RouteSheetsRepository(ApiClient& client)
    : BaseRepository(client)
{
}

ApiQuery RouteSheetsRepository::exportQuery(const QString& format, const std::optional<QDate>& from, const std::optional<QDate>& to)
{
    // An absent date and an invalid one both become an empty QVariant, which clean leaves out.
    // With from 1 March 2024, no to and "csv", the query is from=2024-03-01 and format=csv.
    const auto dateOrNull = [](const std::optional<QDate>& date) { return date && date->isValid() ? QVariant(apiDate(*date)) : QVariant(); };
    return clean(ApiQuery { { u"from"_s, dateOrNull(from) }, { u"to"_s, dateOrNull(to) }, { u"format"_s, format } });
}

QCoro::Task<RouteSheetsIndex> RouteSheetsRepository::index(ApiQuery query)
{
    const QJsonObject answer = co_await client().get(u"/route-sheets"_s, std::move(query));
    co_return RouteSheetsIndex::fromJson(answer);
}

QCoro::Task<RouteDistanceEstimate> RouteSheetsRepository::distance(std::optional<qint64> customerId, std::optional<qint64> supplierId)
{
    ApiQuery query;
    // The two ids are independent: both are sent when both are given, and neither key appears when
    // both are absent.
    if (customerId)
        query.insert(u"customer_id"_s, *customerId);
    if (supplierId)
        query.insert(u"supplier_id"_s, *supplierId);
    const QJsonObject answer = co_await client().get(u"/route-sheets/distance"_s, std::move(query));
    co_return RouteDistanceEstimate::fromJson(answer);
}

QCoro::Task<ApiAck> RouteSheetsRepository::create(QJsonObject fields)
{
    const QJsonObject answer = co_await client().post(u"/route-sheets"_s, fields);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> RouteSheetsRepository::update(qint64 entryId, QJsonObject fields)
{
    const QJsonObject answer = co_await client().put(u"/route-sheets/"_s + pathSegment(entryId), fields);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> RouteSheetsRepository::remove(qint64 entryId)
{
    const QJsonObject answer = co_await client().deleteResource(u"/route-sheets/"_s + pathSegment(entryId));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<QByteArray> RouteSheetsRepository::exportFile(QString format, std::optional<QDate> from, std::optional<QDate> to)
{
    // Built by the public static helper, so the parameters can be checked without sending a
    // request.
    ApiQuery query = exportQuery(format, from, to);
    co_return co_await client().getBytes(u"/route-sheets/export"_s, std::move(query));
}
