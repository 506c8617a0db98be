#pragma once

#include "data/models/api_ack.h"
#include "data/models/fixed_charge.h"
#include "data/repositories/base_repository.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <qcorotask.h>

#include <optional>

/** One page of fixed charges with its counters and paging. */
struct FixedChargesFeed {
    QList<FixedCharge> charges;
    FixedChargeStats stats; // the backend's, or computed from this page's charges alone
    qint64 currentPage = 1;
    qint64 perPage = 0;
    qint64 total = 0; // charges over all pages
    qint64 lastPage = 1;
};

/** The optional filters of FixedChargesRepository::feed. */
struct FixedChargesFilter {
    std::optional<QString> search {}; // trimmed, left out when empty
    std::optional<QString> category {}; // trimmed, left out when empty
    std::optional<qint64> supplierId {};
    std::optional<QString> frequency {}; // trimmed, left out when empty
    QString sort = QStringLiteral("created_at");
    bool ascending = false;
    qint64 page = 1;
};

/** Recurring charges paid to suppliers ("/fixed-charges"): the paged list with its counters, writing and deleting a charge,
 *  and the charges the backend detects. Holds nothing between calls. */
class FixedChargesRepository : public BaseRepository {
public:
    explicit FixedChargesRepository(ApiClient& client);

    /** The query of `feed`, in order: "search", "status", "category", "supplier_id", "frequency", "sort", "sortOrder", "page", "per_page". */
    [[nodiscard]] static ApiQuery feedQuery(qint64 perPage, const QString& status, const FixedChargesFilter& filter);

    /** GET "/fixed-charges": rows under "data", "charges" or "fixed_charges"; paging from "meta", counters from "stats". */
    QCoro::Task<FixedChargesFeed> feed(qint64 perPage, QString status, FixedChargesFilter filter = {});
    /** POST "/fixed-charges" with the form, nulls kept. */
    QCoro::Task<ApiAck> create(QJsonObject fields);
    /** PUT "/fixed-charges/<id>" with the form, nulls kept. */
    QCoro::Task<ApiAck> update(qint64 id, QJsonObject fields);
    /** DELETE "/fixed-charges/<id>" (the backend's "delete"; the name is a C++ keyword). */
    QCoro::Task<ApiAck> remove(qint64 id);
    /** GET "/fixed-charges/detect": the suggestions under "suggestions", else "data". */
    QCoro::Task<QList<FixedChargeSuggestion>> detect();
};
