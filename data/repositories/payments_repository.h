#pragma once

#include "data/models/payment_provider.h"
#include "data/repositories/base_repository.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <qcorotask.h>

/**
 * The two payment providers the backend connects for the shop, Mollie ("mollie") and Clever Finance
 * ("clever-finance"), reached only through the backend: their connection status, their transactions and their
 * summaries over a date range. Holds nothing between calls.
 */
class PaymentsRepository : public BaseRepository {
public:
    explicit PaymentsRepository(ApiClient& client);

    /** The date range query: "date_from" and "date_to" as "yyyy-MM-dd", both always sent. */
    [[nodiscard]] static ApiQuery range(const QDate& from, const QDate& to);

    /** GET "/mollie/status". */
    QCoro::Task<PaymentProviderStatus> mollieStatus();
    /** GET "/clever-finance/status". */
    QCoro::Task<PaymentProviderStatus> cleverStatus();
    /** GET "/mollie/transactions" over the range: the rows under "transactions", else "payments", else "data". */
    QCoro::Task<QList<ProviderTransaction>> mollieTransactions(QDate from, QDate to);
    /** GET "/clever-finance/transactions" over the range: the rows under "transactions", else "data". */
    QCoro::Task<QList<ProviderTransaction>> cleverTransactions(QDate from, QDate to);
    /** GET "/mollie/summary" over the range: the answer as it came. */
    QCoro::Task<QJsonObject> mollieSummary(QDate from, QDate to);
    /** GET "/clever-finance/summary" over the range: the answer as it came. */
    QCoro::Task<QJsonObject> cleverSummary(QDate from, QDate to);
};
