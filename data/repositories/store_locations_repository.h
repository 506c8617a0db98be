#pragma once

#include "data/models/api_ack.h"
#include "data/models/store_location.h"
#include "data/repositories/base_repository.h"

#include <QJsonObject>
#include <QList>
#include <qcorotask.h>

/** The shop's points of sale with their opening hours, and its warehouses. One request per operation; keeps nothing. */
class StoreLocationsRepository : public BaseRepository {
public:
    explicit StoreLocationsRepository(ApiClient& client);

    /** GET "/store-locations": the locations (rows under "locations", else "data"), the point-of-sale limit and the invoice mode. */
    QCoro::Task<StoreLocationList> list();
    /** PUT "/store-locations/<id>" with the map: the location under "location", else "data", else the whole answer. */
    QCoro::Task<StoreLocation> update(qint64 id, QJsonObject body);
    /** GET "/store-locations/<id>/hours": the hours under "data", else the whole answer. */
    QCoro::Task<LocationHours> hours(qint64 id);
    /** GET "/warehouses": rows under "warehouses", else "data". */
    QCoro::Task<QList<Warehouse>> warehouses();
    /** PUT "/warehouses/<id>" with the map: the warehouse under "warehouse", else "data", else the whole answer. */
    QCoro::Task<Warehouse> updateWarehouse(qint64 id, QJsonObject body);
    /** DELETE "/warehouses/<id>". */
    QCoro::Task<ApiAck> deleteWarehouse(qint64 id);
    /** POST "/warehouses/<id>/set-default" with "{}". */
    QCoro::Task<ApiAck> setDefaultWarehouse(qint64 id);
};
