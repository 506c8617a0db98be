/*
 * Reads two payment providers through the backend in one pattern: the provider's name selects the
 * path, a date range becomes the query where one applies, and the answer is read into typed values
 * or handed back raw. No method here calls requireSuccess, so this level does not turn a refusal
 * inside a successful answer into an exception.
 */
#include "data/repositories/payments_repository.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

namespace {

// Serves both as the path segment and as the name given to PaymentProviderStatus::fromJson, so
// changing it also moves the requests.
const QString kMollie = u"mollie"_s;
const QString kClever = u"clever-finance"_s;

// "mollie" and "status" give "/mollie/status". Neither part is encoded here, so pass fixed text
// only, as the callers below do.
QString providerPath(const QString& provider, QStringView tail)
{
    return u'/' + provider + u'/' + tail;
}

QList<ProviderTransaction> transactionsOf(const QJsonObject& answer, const QStringList& keys)
{
    const auto reader = &ProviderTransaction::fromJson;
    return JsonHelpers::readRows<ProviderTransaction>(BaseRepository::rows(answer, keys), reader);
}

}

PaymentsRepository::PaymentsRepository(ApiClient& client)
    : BaseRepository(client)
{
}

ApiQuery PaymentsRepository::range(const QDate& from, const QDate& to)
{
    return ApiQuery { { u"date_from"_s, apiDate(from) }, { u"date_to"_s, apiDate(to) } };
}

QCoro::Task<PaymentProviderStatus> PaymentsRepository::mollieStatus()
{
    const QJsonObject answer = co_await client().get(providerPath(kMollie, u"status"));
    co_return PaymentProviderStatus::fromJson(answer, kMollie);
}

QCoro::Task<PaymentProviderStatus> PaymentsRepository::cleverStatus()
{
    const QJsonObject answer = co_await client().get(providerPath(kClever, u"status"));
    co_return PaymentProviderStatus::fromJson(answer, kClever);
}

QCoro::Task<QList<ProviderTransaction>> PaymentsRepository::mollieTransactions(QDate from, QDate to)
{
    const ApiQuery query = range(from, to);
    const QJsonObject answer = co_await client().get(providerPath(kMollie, u"transactions"), query);
    // The order decides which list wins when an answer carries several; "payments" is tried for
    // this provider only.
    co_return transactionsOf(answer, { u"transactions"_s, u"payments"_s, u"data"_s });
}

QCoro::Task<QList<ProviderTransaction>> PaymentsRepository::cleverTransactions(QDate from, QDate to)
{
    const ApiQuery query = range(from, to);
    const QJsonObject answer = co_await client().get(providerPath(kClever, u"transactions"), query);
    co_return transactionsOf(answer, { u"transactions"_s, u"data"_s });
}

QCoro::Task<QJsonObject> PaymentsRepository::mollieSummary(QDate from, QDate to)
{
    const ApiQuery query = range(from, to);
    co_return co_await client().get(providerPath(kMollie, u"summary"), query);
}

QCoro::Task<QJsonObject> PaymentsRepository::cleverSummary(QDate from, QDate to)
{
    const ApiQuery query = range(from, to);
    co_return co_await client().get(providerPath(kClever, u"summary"), query);
}
