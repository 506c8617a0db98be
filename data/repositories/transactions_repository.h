#pragma once

#include "core/api_query.h"
#include "data/models/api_ack.h"
#include "data/models/paginated.h"
#include "data/models/transaction.h"
#include "data/models/transactions_meta.h"
#include "data/repositories/base_repository.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <qcorotask.h>

#include <optional>

/** The filters of TransactionsRepository::list; every one is optional. */
struct TransactionListOptions {
    std::optional<qint64> page {};
    std::optional<qint64> perPage {};
    std::optional<QDateTime> from {}; // sent as "from", year-month-day
    std::optional<QDateTime> to {}; // sent as "to", year-month-day
    std::optional<qint64> paymentTypeId {};
    std::optional<QString> search {}; // sent unchanged unless empty
    /** Further query keys ("cash_direction", "source", "contact", "has_document", "amount_min", "amount_max", "start_date",
     *  "end_date", "customer_id"…), added in their order; an entry replaces a key of the same name, a null one removes it. */
    std::optional<ApiQuery> extra {};
};

/** The shop's money movements: the paged listing, its totals, manual cash movements, notes, deletion and the PDF export
 *  by e-mail. Holds nothing between calls. */
class TransactionsRepository : public BaseRepository {
public:
    using ListOptions = TransactionListOptions;

    explicit TransactionsRepository(ApiClient& client);

    /** The query that `list` sends: the filters in their order, then `extra`, null values dropped. */
    [[nodiscard]] static ApiQuery listQuery(const ListOptions& options);
    /** The body that `create` sends: the base entries, then `extra` on top, null values dropped. */
    [[nodiscard]] static QJsonObject createBody(double amount, const std::optional<QString>& cashDirection, const std::optional<QDateTime>& date,
        const QJsonObject& extra, std::optional<qint64> paymentTypeId, const std::optional<QString>& reason);

    /** GET "/transactions": one page of transactions, rows under "data", else "transactions"; the "meta" block stays in `raw`. */
    QCoro::Task<Paginated<Transaction>> list(ListOptions options = {});
    /** GET "/transactions" with "per_page" 1: only the answer's "meta" block (the counters and the balances). */
    QCoro::Task<TransactionsMeta> meta();
    /** POST "/transactions": a movement entered by hand ("amount_paid", "date", "payment_type_id", "reason", "cash_direction",
     *  then the extra entries). */
    QCoro::Task<ApiAck> create(double amount, std::optional<QString> cashDirection, std::optional<QDateTime> date, QJsonObject extra = {},
        std::optional<qint64> paymentTypeId = std::nullopt, std::optional<QString> reason = std::nullopt);
    /** POST "/transactions/<id>/note" with {"note": note}. */
    QCoro::Task<ApiAck> setNote(qint64 transactionId, QString note);
    /** DELETE "/transactions/<id>" (the backend's "delete"; the name is a C++ keyword). */
    QCoro::Task<ApiAck> remove(qint64 transactionId);
    /** POST "/transactions/export-pdf-email" with "start_date", "end_date", "search" (trimmed) and "payment_type", nulls dropped. */
    QCoro::Task<ApiAck> exportPdfByEmail(
        std::optional<QDateTime> start, std::optional<QDateTime> end, QString search, std::optional<qint64> paymentType = std::nullopt);
};
