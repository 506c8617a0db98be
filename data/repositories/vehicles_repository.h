#pragma once

#include "data/models/api_ack.h"
#include "data/models/vehicle.h"
#include "data/repositories/base_repository.h"

#include <QJsonObject>
#include <QList>
#include <qcorotask.h>

/** The shop's vehicles (listing, creating, changing, deleting, choosing the default one) and the catalogue of brands and
 *  models the vehicle forms pick from. One request per operation; keeps nothing. */
class VehiclesRepository : public BaseRepository {
public:
    explicit VehiclesRepository(ApiClient& client);

    /** GET "/vehicles": rows under "vehicles", else "data". */
    QCoro::Task<QList<Vehicle>> list();
    /** POST "/vehicles" with the form's map unchanged: the vehicle under "vehicle", else "data", else the whole answer. */
    QCoro::Task<Vehicle> create(QJsonObject fields);
    /** PUT "/vehicles/<id>" with the form's map unchanged: read as for `create`. */
    QCoro::Task<Vehicle> update(qint64 vehicleId, QJsonObject fields);
    /** DELETE "/vehicles/<id>". */
    QCoro::Task<ApiAck> remove(qint64 vehicleId);
    /** POST "/vehicles/<id>/set-default" with "{}". */
    QCoro::Task<ApiAck> setDefault(qint64 vehicleId);
    /** GET "/vehicle-brands": rows under "brands", else "data". */
    QCoro::Task<QList<VehicleBrand>> brands();
    /** GET "/vehicle-brands/<id>/models": rows under "models", else "data". */
    QCoro::Task<QList<VehicleModel>> models(qint64 brandId);
};
