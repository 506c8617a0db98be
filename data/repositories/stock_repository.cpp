/*
 * Turns inventory filters into GET queries and decodes the JSON answers into models, or hands back
 * an export's raw bytes. Filters are first written as QVariants, null for an absent id or text,
 * and clean then drops the nulls, so no method branches on which filters are set. overview and
 * exportInventory take their query from the static builders, which need no client or request; the
 * others build theirs in place.
 */
#include "data/repositories/stock_repository.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

namespace {

// Keeps a missing id apart from the number 0: an empty optional gives a null QVariant, which clean
// leaves out, while an optional holding 0 gives 0.
QVariant idOrNull(const std::optional<qint64>& id)
{
    return id ? QVariant::fromValue(*id) : QVariant();
}

}

StockRepository::StockRepository(ApiClient& client)
    : BaseRepository(client)
{
}

ApiQuery StockRepository::overviewQuery(const OverviewOptions& options)
{
    // An empty QString still makes a valid QVariant, so the status is swapped for a null one by
    // hand. Page 2 of 20 sorted by "real_stock" with ascending false gives sort=real_stock,
    // sortOrder=desc, page=2, perPage=20. The size key is "perPage" here, not the "per_page" of
    // the supplier list.
    return clean(ApiQuery {
        { u"search"_s, queryText(options.search) },
        { u"category_id"_s, idOrNull(options.categoryId) },
        { u"stock_status"_s, options.stockStatus.isEmpty() ? QVariant() : QVariant(options.stockStatus) },
        { u"warehouse_id"_s, idOrNull(options.warehouseId) },
        { u"date"_s, queryDate(options.date) },
        { u"sort"_s, options.sort },
        { u"sortOrder"_s, options.ascending ? u"asc"_s : u"desc"_s },
        { u"page"_s, QVariant::fromValue(options.page) },
        { u"perPage"_s, QVariant::fromValue(options.perPage) },
    });
}

ApiQuery StockRepository::inventoryExportQuery(const InventoryExportOptions& options)
{
    // The fixed "inventory" type sets this request apart from exportReport, which calls the same
    // path with the caller's type.
    return clean(ApiQuery {
        { u"type"_s, u"inventory"_s },
        { u"format"_s, options.format },
        { u"warehouse_id"_s, idOrNull(options.warehouseId) },
        { u"search"_s, queryText(options.search) },
        { u"category_id"_s, idOrNull(options.categoryId) },
        { u"date"_s, queryDate(options.date) },
    });
}

QCoro::Task<StockOverview> StockRepository::overview(OverviewOptions options)
{
    // options was taken by value, so it lives in the coroutine frame and outlasts the caller's
    // argument across the co_await.
    const ApiQuery query = overviewQuery(options);
    const QJsonObject answer = co_await client().get(u"/stock/overview"_s, query);
    co_return StockOverview::fromJson(answer);
}

QCoro::Task<QList<StockSnapshotRow>> StockRepository::snapshot(QDateTime date)
{
    const ApiQuery query = clean(ApiQuery { { u"date"_s, queryDate(date) } });
    const QJsonObject answer = co_await client().get(u"/stock/snapshot"_s, query);
    co_return readList<StockSnapshotRow>(answer, { u"rows"_s, u"data"_s }, &StockSnapshotRow::fromJson);
}

QCoro::Task<QList<StockMovement>> StockRepository::movements(QDateTime from, QDateTime to, std::optional<qint64> productId, std::optional<QString> type)
{
    const ApiQuery query = clean(ApiQuery {
        { u"from"_s, queryDate(from) },
        { u"to"_s, queryDate(to) },
        { u"product_id"_s, idOrNull(productId) },
        { u"type"_s, type ? QVariant(*type) : QVariant() },
    });
    const QJsonObject answer = co_await client().get(u"/stock/movements"_s, query);
    co_return readList<StockMovement>(answer, { u"movements"_s, u"data"_s }, &StockMovement::fromJson);
}

QCoro::Task<QByteArray> StockRepository::exportInventory(InventoryExportOptions options)
{
    const ApiQuery query = inventoryExportQuery(options);
    co_return co_await client().getBytes(u"/stock/export"_s, query);
}

QCoro::Task<QByteArray> StockRepository::exportReport(std::optional<QString> type, std::optional<QString> format, std::optional<QDateTime> from,
    std::optional<QDateTime> to, std::optional<QDateTime> snapshotDate)
{
    const ApiQuery query = clean(ApiQuery {
        { u"type"_s, type ? QVariant(*type) : QVariant() },
        { u"format"_s, format ? QVariant(*format) : QVariant() },
        { u"from"_s, queryDate(from) },
        { u"to"_s, queryDate(to) },
        { u"snapshot_date"_s, queryDate(snapshotDate) },
    });
    co_return co_await client().getBytes(u"/stock/export"_s, query);
}
