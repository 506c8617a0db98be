/*
 * Sends the fixed-charge requests through the inherited client and turns the JSON answers into
 * model objects. A list read builds its query with feedQuery, awaits the GET and passes
 * requireSuccess before it touches rows, paging or counters; detect keeps the same order of
 * request, check and read. The three writes hand their answer straight to ApiAck::fromJson, with
 * no requireSuccess in between.
 */
#include "data/repositories/fixed_charges_repository.h"

#include "core/api_exception.h"
#include "core/json_values.h"
#include "data/models/json_helpers.h"

#include <QVariant>

using namespace Qt::StringLiterals;

namespace {

}

FixedChargesRepository::FixedChargesRepository(ApiClient& client)
    : BaseRepository(client)
{
}

ApiQuery FixedChargesRepository::feedQuery(qint64 perPage, const QString& status, const FixedChargesFilter& filter)
{
    // The supplier is tested for presence, not for zero: an id of 0 still goes in as a value,
    // while an absent one goes in as an invalid QVariant.
    return clean(ApiQuery {
        { u"search"_s, queryText(filter.search) },
        { u"status"_s, queryText(status) },
        { u"category"_s, queryText(filter.category) },
        { u"supplier_id"_s, filter.supplierId ? QVariant(*filter.supplierId) : QVariant() },
        { u"frequency"_s, queryText(filter.frequency) },
        { u"sort"_s, filter.sort },
        { u"sortOrder"_s, filter.ascending ? u"asc"_s : u"desc"_s },
        { u"page"_s, filter.page },
        { u"per_page"_s, perPage },
    });
}

QCoro::Task<FixedChargesFeed> FixedChargesRepository::feed(qint64 perPage, QString status, FixedChargesFilter filter)
{
    std::optional<ApiQuery> query = feedQuery(perPage, status, filter);
    const QJsonObject answer = co_await client().get(u"/fixed-charges"_s, std::move(query));
    requireSuccess(answer);
    FixedChargesFeed out;
    const QStringList keys { u"data"_s, u"charges"_s, u"fixed_charges"_s };
    out.charges = JsonHelpers::readRows<FixedCharge>(rows(answer, keys), FixedCharge::fromJson);
    const QJsonObject meta = asMap(answer.value("meta"_L1));
    // Each paging value has its own fallback. An answer with 12 rows and no "meta" gives the
    // requested page, the requested page size, a total of 12 and a last page of 1, so no further
    // page is fetched below.
    out.currentPage = asInt(meta.value("current_page"_L1), filter.page);
    out.perPage = asInt(meta.value("per_page"_L1), perPage);
    out.total = asInt(meta.value("total"_L1), out.charges.size());
    out.lastPage = asInt(meta.value("last_page"_L1), 1);
    const QJsonValue stats = answer.value("stats"_L1);
    if (stats.isObject()) {
        out.stats = FixedChargeStats::fromJson(stats.toObject());
        co_return out;
    }
    // Without the backend's counters, they are counted over every page, not the one received alone.
    QList<FixedCharge> all = out.charges;
    if (out.lastPage > 1) {
        // Captures copies and changes nothing but the page, so the further requests keep the first
        // one's search, filters, sort and page size; otherwise the counters would mix different
        // lists.
        const std::function<ApiQuery(qint64)> queryOf = [perPage, status, filter](qint64 page) {
            FixedChargesFilter other = filter;
            other.page = page;
            return feedQuery(perPage, status, other);
        };
        const QList<QJsonObject> more = co_await rowsOfOtherPages(u"/fixed-charges"_s, queryOf, keys, out.currentPage, out.lastPage);
        // The further rows go into `all` alone; out.charges stays the single page that the caller
        // asked for.
        all.append(JsonHelpers::readRows<FixedCharge>(more, FixedCharge::fromJson));
    }
    out.stats = FixedChargeStats::compute(all);
    co_return out;
}

QCoro::Task<ApiAck> FixedChargesRepository::create(QJsonObject fields)
{
    const QJsonObject answer = co_await client().post(u"/fixed-charges"_s, std::move(fields));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> FixedChargesRepository::update(qint64 id, QJsonObject fields)
{
    const QJsonObject answer = co_await client().put(u"/fixed-charges/"_s + pathSegment(id), std::move(fields));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> FixedChargesRepository::remove(qint64 id)
{
    const QJsonObject answer = co_await client().deleteResource(u"/fixed-charges/"_s + pathSegment(id));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<QList<FixedChargeSuggestion>> FixedChargesRepository::detect()
{
    const QJsonObject answer = co_await client().get(u"/fixed-charges/detect"_s);
    requireSuccess(answer);
    co_return JsonHelpers::readRows<FixedChargeSuggestion>(rows(answer, { u"suggestions"_s, u"data"_s }), FixedChargeSuggestion::fromJson);
}
