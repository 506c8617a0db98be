#pragma once

#include "data/models/api_ack.h"
#include "data/models/route_distance_estimate.h"
#include "data/models/route_sheets_index.h"
#include "data/repositories/base_repository.h"

#include <QByteArray>
#include <QDate>
#include <QJsonObject>
#include <QString>
#include <qcorotask.h>

#include <optional>

/** The route-sheet listing and distance estimate, writing the entries (trips) and downloading the export. One request per operation;
 *  keeps nothing. */
class RouteSheetsRepository : public BaseRepository {
public:
    explicit RouteSheetsRepository(ApiClient& client);

    /** The query of `exportFile`: "from" and "to" as "yyyy-MM-dd", each only when given, then "format". */
    [[nodiscard]] static ApiQuery exportQuery(const QString& format, const std::optional<QDate>& from, const std::optional<QDate>& to);

    /** GET "/route-sheets" with the listing's query, unchanged: the trips, the linked documents, the totals, the parties and the series. */
    QCoro::Task<RouteSheetsIndex> index(ApiQuery query);
    /** GET "/route-sheets/distance" with "customer_id" and "supplier_id", each only when given: the road distance to the party. */
    QCoro::Task<RouteDistanceEstimate> distance(std::optional<qint64> customerId, std::optional<qint64> supplierId);
    /** POST "/route-sheets" with the form's map unchanged. */
    QCoro::Task<ApiAck> create(QJsonObject fields);
    /** PUT "/route-sheets/<id>" with the form's map unchanged. */
    QCoro::Task<ApiAck> update(qint64 entryId, QJsonObject fields);
    /** DELETE "/route-sheets/<id>". */
    QCoro::Task<ApiAck> remove(qint64 entryId);
    /** Byte GET "/route-sheets/export" with `exportQuery` ("csv" or "pdf"): the file's bytes as sent, whatever the format. */
    QCoro::Task<QByteArray> exportFile(QString format, std::optional<QDate> from = std::nullopt, std::optional<QDate> to = std::nullopt);
};
