#pragma once

#include "core/api_query.h"
#include "data/models/api_ack.h"
#include "data/models/vehicle.h"
#include "route_sheet_draft.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <qcorotask.h>

#include <optional>

class Repositories;

/** What the route sheets listing asks: filters, search and the two pages. */
struct RouteSheetsQuery {
    std::optional<QDate> from;
    std::optional<QDate> to;
    std::optional<qint64> customerId;
    std::optional<qint64> supplierId;
    QString search;
    int page = 1;
    int perPage = 15;
    int documentsPage = 1;
    bool operator==(const RouteSheetsQuery&) const = default;
};

/**
 * The one way the route sheets and vehicles screens reach the backend: over the route sheets, vehicles, settings and
 * reference repositories of the registry; keeps nothing. Every operation lets the API client's errors through; the listing's
 * answer with "success" false is a failure carrying its message, a write's acknowledgement is given as it came (the state's
 * act reads its refusal).
 */
class RouteSheetsService {
public:
    explicit RouteSheetsService(Repositories& repositories);

    /** The query of `index`, in the backend's order; each key only when it applies. */
    [[nodiscard]] static ApiQuery indexQuery(const RouteSheetsQuery& query);

    /** GET "/route-sheets", then the parties' missing country names (a failing country list changes nothing). */
    QCoro::Task<RouteSheetsIndex> index(RouteSheetsQuery query);
    QCoro::Task<ApiAck> create(RouteSheetDraft draft);
    QCoro::Task<ApiAck> update(qint64 id, RouteSheetDraft draft);
    QCoro::Task<ApiAck> remove(qint64 id);
    /** The export's bytes as sent ("csv" or "pdf"). */
    QCoro::Task<QByteArray> exportFile(QString format, std::optional<QDate> from, std::optional<QDate> to);
    QCoro::Task<KmRateInfo> rate();
    /** GET "/route-sheets/distance" with the party's id. */
    QCoro::Task<RouteDistanceEstimate> distance(std::optional<qint64> customerId, std::optional<qint64> supplierId);

    QCoro::Task<QList<VehicleView>> vehicles();
    QCoro::Task<QList<VehicleBrand>> brands();
    QCoro::Task<QList<VehicleModel>> models(qint64 brandId);
    QCoro::Task<VehicleView> createVehicle(VehicleDraft draft);
    QCoro::Task<VehicleView> updateVehicle(qint64 id, VehicleDraft draft);
    QCoro::Task<ApiAck> deleteVehicle(qint64 id);
    QCoro::Task<ApiAck> setDefaultVehicle(qint64 id);

    /** Fills in the country code and name of the parties that carry only a country id. */
    [[nodiscard]] static RouteSheetsIndex withCountries(RouteSheetsIndex index, const QList<Country>& countries);
    /** Whether some party has a country id and no country code. */
    [[nodiscard]] static bool needsCountries(const RouteSheetsIndex& index);

private:
    Repositories* m_repositories;
};
