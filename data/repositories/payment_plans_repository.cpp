/*
 * Turns each payment plan call into a single HTTP request and its answer into typed values. The
 * reads pass requireSuccess before they touch a field, so a refusal throws instead of passing for
 * an empty list or a blank plan. The writes skip that check and hand the answer over as an ApiAck.
 */
#include "data/repositories/payment_plans_repository.h"

#include "core/api_exception.h"
#include "data/models/json_helpers.h"

#include <QVariant>

using namespace Qt::StringLiterals;

PaymentPlansRepository::PaymentPlansRepository(ApiClient& client)
    : BaseRepository(client)
{
}

ApiQuery PaymentPlansRepository::feedQuery(const QString& status, const std::optional<QString>& type)
{
    // A null QVariant is what clean() drops, so status "" with no type gives an empty query, and a
    // type of "" counts the same as no type.
    const auto unlessEmpty = [](const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); };
    return clean(ApiQuery { { u"type"_s, unlessEmpty(type.value_or(QString())) }, { u"status"_s, unlessEmpty(status) } });
}

QCoro::Task<PaymentPlansFeed> PaymentPlansRepository::feed(QString status, std::optional<QString> type)
{
    // Stays nullopt when both filters are empty, so get() is given no query at all rather than an
    // empty one.
    std::optional<ApiQuery> query;
    if (ApiQuery entries = feedQuery(status, type); !entries.isEmpty())
        query = std::move(entries);
    const QJsonObject answer = co_await client().get(u"/payment-plans"_s, std::move(query));
    requireSuccess(answer);
    PaymentPlansFeed out;
    out.plans = JsonHelpers::readRows<PaymentPlan>(rows(answer, { u"plans"_s, u"data"_s }), PaymentPlan::fromJson);
    out.stats = PaymentPlanStats::fromJson(asMap(answer.value("stats"_L1)));
    co_return out;
}

QCoro::Task<PaymentPlan> PaymentPlansRepository::show(qint64 id)
{
    const QJsonObject answer = co_await client().get(u"/payment-plans/"_s + pathSegment(id));
    requireSuccess(answer);
    co_return PaymentPlan::fromJson(block(answer, { u"plan"_s, u"payment_plan"_s, u"data"_s }));
}

QCoro::Task<ApiAck> PaymentPlansRepository::create(QJsonObject fields)
{
    const QJsonObject answer = co_await client().post(u"/payment-plans"_s, clean(fields));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> PaymentPlansRepository::markInstallmentPaid(qint64 installmentId, QJsonObject fields)
{
    const QJsonObject answer = co_await client().post(u"/payment-plans/installments/"_s + pathSegment(installmentId) + u"/mark-paid"_s, clean(fields));
    co_return ApiAck::fromJson(answer);
}
