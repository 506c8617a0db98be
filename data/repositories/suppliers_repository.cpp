/*
 * Builds the supplier requests and decodes each answer by its use: a page for the list, a record
 * for show, an acknowledgement for the writes, a PartyDetail for the detail page. The bodies of
 * create and update are handed to the client without passing through clean, so a null in the
 * caller's map is not removed here.
 */
#include "data/repositories/suppliers_repository.h"

using namespace Qt::StringLiterals;

namespace {

QString supplierPath(qint64 id)
{
    return u"/suppliers/"_s + pathSegment(id);
}

}

SuppliersRepository::SuppliersRepository(ApiClient& client)
    : BaseRepository(client)
{
}

ApiQuery SuppliersRepository::listQuery(const ListOptions& options)
{
    // Each filter has an absent state that clean drops. archived thus has three: unset sends no
    // key, false sends 0, true sends 1. With only archived false and page 2 set, the query is
    // archived=0, page=2.
    ApiQuery query {
        { u"search"_s, options.search && !options.search->isEmpty() ? QVariant(*options.search) : QVariant() },
        { u"per_page"_s, options.perPage ? QVariant::fromValue(*options.perPage) : QVariant() },
        // The flag travels as a digit: the backend reads 1 and 0, not the words.
        { u"archived"_s, options.archived ? QVariant::fromValue<qint64>(*options.archived ? 1 : 0) : QVariant() },
        { u"page"_s, options.page ? QVariant::fromValue(*options.page) : QVariant() },
    };
    return clean(query);
}

QCoro::Task<Paginated<Supplier>> SuppliersRepository::list(ListOptions options)
{
    const ApiQuery query = listQuery(options);
    const QJsonObject answer = co_await client().get(u"/suppliers"_s, query);
    co_return Paginated<Supplier>::fromResponse(answer, &Supplier::fromJson, { u"data"_s, u"suppliers"_s });
}

QCoro::Task<Supplier> SuppliersRepository::show(qint64 id)
{
    const QJsonObject answer = co_await client().get(supplierPath(id));
    co_return Supplier::fromJson(block(answer, { u"data"_s, u"supplier"_s }));
}

QCoro::Task<ApiAck> SuppliersRepository::create(QJsonObject body)
{
    const QJsonObject answer = co_await client().post(u"/suppliers"_s, body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> SuppliersRepository::update(qint64 id, QJsonObject body)
{
    const QJsonObject answer = co_await client().put(supplierPath(id), body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> SuppliersRepository::remove(qint64 id)
{
    const QJsonObject answer = co_await client().deleteResource(supplierPath(id));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<PartyDetail> SuppliersRepository::detail(qint64 id)
{
    // The answer goes to PartyDetail whole, whereas show first unwraps the record with block.
    const QJsonObject answer = co_await client().get(supplierPath(id) + u"/detail"_s);
    co_return PartyDetail::fromJson(answer);
}
