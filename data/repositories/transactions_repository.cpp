/*
 * Builds queries and JSON bodies for the transaction routes, sends them through the client and
 * parses the answers. The two static builders, listQuery and createBody, do no network work, so
 * what list and create send can be examined without a request. Both first fill every base key,
 * with null for what is absent, then lay the caller's extra entries on top and call clean last.
 * That order lets an extra entry override a base key or, by being null, take it out.
 */
#include "data/repositories/transactions_repository.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

namespace {

// An absent date and a present but invalid QDateTime both become null, so neither reaches apiDate;
// the callers then drop the key with clean.
QJsonValue jsonDateOrNull(const std::optional<QDateTime>& value)
{
    return value && value->isValid() ? QJsonValue(apiDate(*value)) : QJsonValue(QJsonValue::Null);
}

}

TransactionsRepository::TransactionsRepository(ApiClient& client)
    : BaseRepository(client)
{
}

ApiQuery TransactionsRepository::listQuery(const ListOptions& options)
{
    // An empty QVariant marks a filter that is not set. A set value of 0 is still a value and is
    // not turned into null here.
    const auto orNull = [](const auto& value) { return value ? QVariant::fromValue(*value) : QVariant(); };
    ApiQuery query {
        { u"page"_s, orNull(options.page) },
        { u"per_page"_s, orNull(options.perPage) },
        { u"from"_s, queryDate(options.from) },
        { u"to"_s, queryDate(options.to) },
        { u"payment_type_id"_s, orNull(options.paymentTypeId) },
        // Only the empty text counts as "no search"; a text of spaces is the caller's to trim.
        { u"search"_s, options.search && !options.search->isEmpty() ? QVariant(*options.search) : QVariant() },
    };
    // Must run after the base filters and before clean. With page 2 and an extra "page" of 5 the
    // query asks for page 5; with a null extra "page" it has no page at all.
    if (options.extra) {
        for (const auto& [key, value] : options.extra->entries())
            query.insert(key, value);
    }
    return clean(query);
}

QJsonObject TransactionsRepository::createBody(double amount, const std::optional<QString>& cashDirection, const std::optional<QDateTime>& date,
    const QJsonObject& extra, std::optional<qint64> paymentTypeId, const std::optional<QString>& reason)
{
    // Only an empty reason becomes null; one made of spaces is sent as given, because nothing is
    // trimmed here.
    QJsonObject body {
        { u"amount_paid"_s, amount },
        { u"date"_s, jsonDateOrNull(date) },
        { u"payment_type_id"_s, paymentTypeId ? QJsonValue(*paymentTypeId) : QJsonValue(QJsonValue::Null) },
        { u"reason"_s, reason && !reason->isEmpty() ? QJsonValue(*reason) : QJsonValue(QJsonValue::Null) },
        { u"cash_direction"_s, cashDirection ? QJsonValue(*cashDirection) : QJsonValue(QJsonValue::Null) },
    };
    // Inserting into a QJsonObject replaces the value of an existing key. With reason "Change" and
    // extra holding reason "Float" and source "till", the body carries "Float" and the added
    // source; even "amount_paid" can be replaced this way.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        body.insert(it.key(), it.value());
    return clean(body);
}

QCoro::Task<Paginated<Transaction>> TransactionsRepository::list(ListOptions options)
{
    const ApiQuery query = listQuery(options);
    const QJsonObject answer = co_await client().get(u"/transactions"_s, query);
    co_return Paginated<Transaction>::fromResponse(answer, &Transaction::fromJson, { u"data"_s, u"transactions"_s });
}

QCoro::Task<TransactionsMeta> TransactionsRepository::meta()
{
    // The wanted block comes with the ordinary listing, so a page of one row keeps the answer
    // small; that row is ignored.
    const ApiQuery query { { u"per_page"_s, 1 } };
    const QJsonObject answer = co_await client().get(u"/transactions"_s, query);
    co_return TransactionsMeta::fromJson(asMap(answer.value(u"meta"_s)));
}

QCoro::Task<ApiAck> TransactionsRepository::create(double amount, std::optional<QString> cashDirection, std::optional<QDateTime> date, QJsonObject extra,
    std::optional<qint64> paymentTypeId, std::optional<QString> reason)
{
    const QJsonObject body = createBody(amount, cashDirection, date, extra, paymentTypeId, reason);
    const QJsonObject answer = co_await client().post(u"/transactions"_s, body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> TransactionsRepository::setNote(qint64 transactionId, QString note)
{
    // The note is sent as it stands: no trimming, and an empty note still goes out as an empty
    // string instead of being left out.
    const QJsonObject body { { u"note"_s, note } };
    const QJsonObject answer = co_await client().post(u"/transactions/"_s + pathSegment(transactionId) + u"/note"_s, body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> TransactionsRepository::remove(qint64 transactionId)
{
    const QJsonObject answer = co_await client().deleteResource(u"/transactions/"_s + pathSegment(transactionId));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> TransactionsRepository::exportPdfByEmail(
    std::optional<QDateTime> start, std::optional<QDateTime> end, QString search, std::optional<qint64> paymentType)
{
    // Trimmed here, unlike the search in listQuery: a search of "  " is dropped from the export
    // but sent by the listing. With no filter set the body is an empty object.
    const QString trimmed = search.trimmed();
    const QJsonObject body = clean(QJsonObject {
        { u"start_date"_s, jsonDateOrNull(start) },
        { u"end_date"_s, jsonDateOrNull(end) },
        { u"search"_s, trimmed.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(trimmed) },
        { u"payment_type"_s, paymentType ? QJsonValue(*paymentType) : QJsonValue(QJsonValue::Null) },
    });
    const QJsonObject answer = co_await client().post(u"/transactions/export-pdf-email"_s, body);
    co_return ApiAck::fromJson(answer);
}
