/*
 * Each method sends one GET through the client that the base class holds and has a model read the
 * JSON that comes back. The optional dates become query entries first, and null entries are
 * dropped before the request. Nothing is kept between calls, so the methods can run in any order.
 */
#include "data/repositories/dashboard_repository.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

DashboardRepository::DashboardRepository(ApiClient& client)
    : BaseRepository(client)
{
}

// Static and free of requests: `summary` sends exactly what this returns. With neither date given
// and period "month", the four range entries are dropped and only "period" is left.
ApiQuery DashboardRepository::summaryQuery(const std::optional<QDateTime>& start, const std::optional<QDateTime>& end, const QString& period)
{
    // The backend reads the range under either pair of names, so it goes out under both.
    return clean(ApiQuery {
        { u"period"_s, period },
        { u"start_date"_s, queryDate(start) },
        { u"end_date"_s, queryDate(end) },
        { u"start"_s, queryDate(start) },
        { u"end"_s, queryDate(end) },
    });
}

// The arguments are taken by value because a coroutine keeps copies of them in its frame; a
// reference to a caller's temporary could dangle once co_await suspends.
QCoro::Task<DashboardSummary> DashboardRepository::summary(std::optional<QDateTime> start, std::optional<QDateTime> end, QString period)
{
    const ApiQuery query = summaryQuery(start, end, period);
    const QJsonObject answer = co_await client().get(u"/dashboard"_s, query);
    co_return DashboardSummary::fromJson(answer);
}

QCoro::Task<FinancialsReport> DashboardRepository::financials(std::optional<QDateTime> start, std::optional<QDateTime> end, std::optional<QString> groupBy)
{
    // An absent `groupBy` becomes a null QVariant, which `clean` then drops.
    const ApiQuery query = clean(ApiQuery {
        { u"start_date"_s, queryDate(start) },
        { u"end_date"_s, queryDate(end) },
        { u"start"_s, queryDate(start) },
        { u"end"_s, queryDate(end) },
        { u"group_by"_s, groupBy ? QVariant(*groupBy) : QVariant() },
    });
    const QJsonObject answer = co_await client().get(u"/dashboard/financials"_s, query);
    co_return FinancialsReport::fromJson(answer);
}

QCoro::Task<DashboardSummary> DashboardRepository::stats()
{
    const ApiQuery query { { u"period"_s, u"year"_s } };
    const QJsonObject answer = co_await client().get(u"/dashboard/stats"_s, query);
    co_return DashboardSummary::fromJson(answer);
}

QCoro::Task<QList<UnpaidDocument>> DashboardRepository::unpaidInvoices()
{
    const QJsonObject answer = co_await client().get(u"/dashboard/unpaid-invoices"_s);
    // `auto` can deduce this pointer only while `fromJson` has a single overload.
    auto reader = &UnpaidDocument::fromJson;
    co_return JsonHelpers::readRows<UnpaidDocument>(rows(answer, { u"data"_s, u"unpaid_invoices"_s }), reader);
}
