/*
 * Sends one request per operation for points of sale and warehouses and decodes the answer. The
 * three reads pass requireSuccess before decoding; the two updates return the record found in the
 * answer, while deleting a warehouse or making it the default returns an acknowledgement. Ids
 * reach the URL through two path helpers.
 */
#include "data/repositories/store_locations_repository.h"

#include "core/api_exception.h"
#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

namespace {

// Also the stem of the hours path: id 7 gives "/store-locations/7", then
// "/store-locations/7/hours".
QString locationPath(qint64 id)
{
    return u"/store-locations/"_s + pathSegment(id);
}

QString warehousePath(qint64 id)
{
    return u"/warehouses/"_s + pathSegment(id);
}

}

StoreLocationsRepository::StoreLocationsRepository(ApiClient& client)
    : BaseRepository(client)
{
}

QCoro::Task<StoreLocationList> StoreLocationsRepository::list()
{
    const QJsonObject answer = co_await client().get(u"/store-locations"_s);
    // Has to come before the decoding, or an answer that says "success": false could pass for a
    // list without rows.
    requireSuccess(answer);
    co_return StoreLocationList::fromJson(answer);
}

QCoro::Task<StoreLocation> StoreLocationsRepository::update(qint64 id, QJsonObject body)
{
    const QJsonObject answer = co_await client().put(locationPath(id), body);
    co_return StoreLocation::fromJson(block(answer, { u"location"_s, u"data"_s }));
}

QCoro::Task<LocationHours> StoreLocationsRepository::hours(qint64 id)
{
    const QJsonObject answer = co_await client().get(locationPath(id) + u"/hours"_s);
    requireSuccess(answer);
    co_return LocationHours::fromJson(block(answer, { u"data"_s }));
}

QCoro::Task<QList<Warehouse>> StoreLocationsRepository::warehouses()
{
    const QJsonObject answer = co_await client().get(u"/warehouses"_s);
    requireSuccess(answer);
    co_return JsonHelpers::readRows<Warehouse>(rows(answer, { u"warehouses"_s, u"data"_s }), Warehouse::fromJson);
}

QCoro::Task<Warehouse> StoreLocationsRepository::updateWarehouse(qint64 id, QJsonObject body)
{
    const QJsonObject answer = co_await client().put(warehousePath(id), body);
    co_return Warehouse::fromJson(block(answer, { u"warehouse"_s, u"data"_s }));
}

QCoro::Task<ApiAck> StoreLocationsRepository::deleteWarehouse(qint64 id)
{
    const QJsonObject answer = co_await client().deleteResource(warehousePath(id));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> StoreLocationsRepository::setDefaultWarehouse(qint64 id)
{
    // The id travels in the path alone, so the body is an empty object. Only an acknowledgement
    // comes back; fresh rows need a call to warehouses().
    const QJsonObject answer = co_await client().post(warehousePath(id) + u"/set-default"_s, QJsonObject {});
    co_return ApiAck::fromJson(answer);
}
