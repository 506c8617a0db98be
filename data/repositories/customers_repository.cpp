/*
 * Reads, writes and deletes customers over HTTP, and covers their detail data, the Peppol check
 * and the yearly listing. Each coroutine awaits a request and parses the answer, and the calls
 * about one customer share customerPath. verifyPeppol can need a second request, made through
 * show, when its own answer brings no customer.
 */
#include "data/repositories/customers_repository.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

namespace {

QString customerPath(qint64 id)
{
    return u"/customers/"_s + pathSegment(id);
}

}

CustomersRepository::CustomersRepository(ApiClient& client)
    : BaseRepository(client)
{
}

ApiQuery CustomersRepository::listQuery(const ListOptions& options)
{
    // Page numbers are tested for presence, not value, so a given 0 is still sent. The search is
    // tested for emptiness without trimming, so a search of blanks is sent too.
    ApiQuery query {
        { u"search"_s, options.search && !options.search->isEmpty() ? QVariant(*options.search) : QVariant() },
        { u"per_page"_s, options.perPage ? QVariant::fromValue(*options.perPage) : QVariant() },
        { u"page"_s, options.page ? QVariant::fromValue(*options.page) : QVariant() },
    };
    return clean(query);
}

QCoro::Task<Paginated<Customer>> CustomersRepository::list(ListOptions options)
{
    const ApiQuery query = listQuery(options);
    const QJsonObject answer = co_await client().get(u"/customers"_s, query);
    co_return Paginated<Customer>::fromResponse(answer, &Customer::fromJson, { u"data"_s, u"customers"_s });
}

QCoro::Task<Customer> CustomersRepository::show(qint64 id)
{
    const QJsonObject answer = co_await client().get(customerPath(id));
    // Since block falls back to the whole answer, both a wrapped customer and a bare one can be
    // read.
    co_return Customer::fromJson(block(answer, { u"data"_s, u"customer"_s }));
}

QCoro::Task<ApiAck> CustomersRepository::create(QJsonObject body)
{
    const QJsonObject answer = co_await client().post(u"/customers"_s, body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> CustomersRepository::update(qint64 id, QJsonObject body)
{
    const QJsonObject answer = co_await client().put(customerPath(id), body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> CustomersRepository::remove(qint64 id)
{
    const QJsonObject answer = co_await client().deleteResource(customerPath(id));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<PartyDetail> CustomersRepository::detail(qint64 id)
{
    const QJsonObject answer = co_await client().get(customerPath(id) + u"/detail"_s);
    // The whole answer goes to the parser, with no wrapper key looked up first.
    co_return PartyDetail::fromJson(answer);
}

QCoro::Task<Customer> CustomersRepository::verifyPeppol(qint64 id)
{
    const QJsonObject answer = co_await client().post(customerPath(id) + u"/peppol/verify"_s);
    const QJsonValue customer = firstOf(answer, { "data"_L1, "customer"_L1 });
    // A missing, null or otherwise non-object value falls through to the second read. The check
    // has already been posted by then, so an error from show does not mean that the verification
    // request failed.
    if (customer.isObject())
        co_return Customer::fromJson(customer.toObject());
    // The backend acknowledged without sending the customer: read it as it now stands.
    const Customer reread = co_await show(id);
    co_return reread;
}

QCoro::Task<CustomerListing> CustomersRepository::listing(qint64 year)
{
    const ApiQuery query { { u"year"_s, year } };
    const QJsonObject answer = co_await client().get(u"/customers/listing"_s, query);
    co_return CustomerListing::fromJson(answer);
}

QCoro::Task<ApiAck> CustomersRepository::exportListingByEmail(std::optional<QString> type, std::optional<qint64> year)
{
    // Absent arguments are written as nulls for clean to drop: year 2024 without a type posts just
    // {"year": 2024}, and with neither given the body is an empty object.
    const QJsonObject body = clean(QJsonObject {
        { u"year"_s, year ? QJsonValue(*year) : QJsonValue(QJsonValue::Null) },
        { u"type"_s, type ? QJsonValue(*type) : QJsonValue(QJsonValue::Null) },
    });
    const QJsonObject answer = co_await client().post(u"/customers/listing/export-email"_s, body);
    co_return ApiAck::fromJson(answer);
}
