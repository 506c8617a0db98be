#pragma once

#include "data/models/api_ack.h"
#include "data/models/paginated.h"
#include "data/models/party_records.h"
#include "data/models/supplier.h"
#include "data/repositories/base_repository.h"

#include <QJsonObject>
#include <QString>
#include <qcorotask.h>

#include <optional>

/** The filters of SuppliersRepository::list; every one is optional. */
struct SupplierListOptions {
    std::optional<bool> archived {}; // sent as 1 or 0
    std::optional<qint64> perPage {};
    std::optional<QString> search {}; // sent as given (not trimmed) unless empty
    std::optional<qint64> page {}; // a later page of the same list (paging through every supplier)
};

/** The backend's suppliers: listing, reading, writing and deleting them, and their detail page. Holds nothing between calls. */
class SuppliersRepository : public BaseRepository {
public:
    using ListOptions = SupplierListOptions;

    explicit SuppliersRepository(ApiClient& client);

    /** The query that `list` sends: "search" (when not empty), "per_page" (when given), "archived" (1 or 0, when given), "page" (when given). */
    [[nodiscard]] static ApiQuery listQuery(const ListOptions& options);

    /** GET "/suppliers": one page of suppliers, rows under "data", else "suppliers". */
    QCoro::Task<Paginated<Supplier>> list(ListOptions options = {});
    /** GET "/suppliers/<id>": the supplier under "data", else "supplier", else the whole answer. */
    QCoro::Task<Supplier> show(qint64 id);
    /** POST "/suppliers" with the caller's map, unchanged; the acknowledgement's id is the new supplier's. */
    QCoro::Task<ApiAck> create(QJsonObject body);
    /** PUT "/suppliers/<id>" with the caller's map, unchanged. */
    QCoro::Task<ApiAck> update(qint64 id, QJsonObject body);
    /** DELETE "/suppliers/<id>" (the backend's "delete"; the name is a C++ keyword). */
    QCoro::Task<ApiAck> remove(qint64 id);

    /** GET "/suppliers/<id>/detail": statistics and documents of the supplier's page. */
    QCoro::Task<PartyDetail> detail(qint64 id);
};
