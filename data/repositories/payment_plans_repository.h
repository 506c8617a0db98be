#pragma once

#include "data/models/api_ack.h"
#include "data/models/payment_plan.h"
#include "data/repositories/base_repository.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <qcorotask.h>

#include <optional>

/** The payment plans list with the counters above it. */
struct PaymentPlansFeed {
    QList<PaymentPlan> plans;
    PaymentPlanStats stats; // zeros and no next due date when the answer carries no "stats"; never computed from the rows
};

/** Payment plans with customers or suppliers ("/payment-plans"): the list, one plan, creating a plan, paying an instalment.
 *  Holds nothing between calls. */
class PaymentPlansRepository : public BaseRepository {
public:
    explicit PaymentPlansRepository(ApiClient& client);

    /** The query of `feed`: "type" then "status", each unless empty; both sent as given, not trimmed. */
    [[nodiscard]] static ApiQuery feedQuery(const QString& status, const std::optional<QString>& type);

    /** GET "/payment-plans": rows under "plans", else "data", and the "stats" object. */
    QCoro::Task<PaymentPlansFeed> feed(QString status, std::optional<QString> type = std::nullopt);
    /** GET "/payment-plans/<id>": the plan under "plan", "payment_plan" or "data", else the whole answer. */
    QCoro::Task<PaymentPlan> show(qint64 id);
    /** POST "/payment-plans" with the plan form, cleaned. */
    QCoro::Task<ApiAck> create(QJsonObject fields);
    /** POST "/payment-plans/installments/<id>/mark-paid" with the payment form, cleaned. */
    QCoro::Task<ApiAck> markInstallmentPaid(qint64 installmentId, QJsonObject fields);
};
