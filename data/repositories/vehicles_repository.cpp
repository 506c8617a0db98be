/*
 * Sends vehicle and catalogue requests through the client and reads the answers into models. The
 * listings pick their rows by key and convert them with readRows; create and update unwrap a
 * single vehicle with block, and the remaining writes return an ApiAck.
 */
#include "data/repositories/vehicles_repository.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

VehiclesRepository::VehiclesRepository(ApiClient& client)
    : BaseRepository(client)
{
}

QCoro::Task<QList<Vehicle>> VehiclesRepository::list()
{
    const QJsonObject answer = co_await client().get(u"/vehicles"_s);
    // The first key has priority, and "data" is the fallback for answers that use the general
    // name.
    const QList<QJsonObject> found = rows(answer, { u"vehicles"_s, u"data"_s });
    co_return JsonHelpers::readRows<Vehicle>(found, Vehicle::fromJson);
}

QCoro::Task<Vehicle> VehiclesRepository::create(QJsonObject fields)
{
    // The fields are neither checked nor cleaned, so null values and unknown keys reach the
    // backend as the caller wrote them.
    const QJsonObject answer = co_await client().post(u"/vehicles"_s, fields);
    co_return Vehicle::fromJson(block(answer, { u"vehicle"_s, u"data"_s }));
}

QCoro::Task<Vehicle> VehiclesRepository::update(qint64 vehicleId, QJsonObject fields)
{
    const QJsonObject answer = co_await client().put(u"/vehicles/"_s + pathSegment(vehicleId), fields);
    co_return Vehicle::fromJson(block(answer, { u"vehicle"_s, u"data"_s }));
}

QCoro::Task<ApiAck> VehiclesRepository::remove(qint64 vehicleId)
{
    const QJsonObject answer = co_await client().deleteResource(u"/vehicles/"_s + pathSegment(vehicleId));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> VehiclesRepository::setDefault(qint64 vehicleId)
{
    // Only the new default vehicle is named; nothing is sent for the one it replaces.
    const QJsonObject answer = co_await client().post(u"/vehicles/"_s + pathSegment(vehicleId) + u"/set-default"_s, QJsonObject());
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<QList<VehicleBrand>> VehiclesRepository::brands()
{
    const QJsonObject answer = co_await client().get(u"/vehicle-brands"_s);
    const QList<QJsonObject> found = rows(answer, { u"brands"_s, u"data"_s });
    co_return JsonHelpers::readRows<VehicleBrand>(found, VehicleBrand::fromJson);
}

QCoro::Task<QList<VehicleModel>> VehiclesRepository::models(qint64 brandId)
{
    // Models are fetched per brand, so a brand id, such as one from brands, is needed first.
    const QJsonObject answer = co_await client().get(u"/vehicle-brands/"_s + pathSegment(brandId) + u"/models"_s);
    const QList<QJsonObject> found = rows(answer, { u"models"_s, u"data"_s });
    co_return JsonHelpers::readRows<VehicleModel>(found, VehicleModel::fromJson);
}
