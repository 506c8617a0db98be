#pragma once

#include "data/models/stock.h"
#include "data/repositories/base_repository.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <qcorotask.h>

#include <optional>

/** The criteria of StockRepository::overview, as the inventory page holds them. */
struct StockOverviewOptions {
    bool ascending = false; // "sortOrder": "asc", else "desc"
    std::optional<qint64> categoryId {};
    QDateTime date {}; // the day whose stock is shown
    qint64 page = 1;
    qint64 perPage = 20;
    QString search {}; // trimmed; left out when blank
    QString sort {}; // a column key such as "real_stock"
    QString stockStatus {}; // "in_stock", "low_stock", "out_of_stock"; left out when empty
    std::optional<qint64> warehouseId {};
};

/** The criteria of StockRepository::exportInventory: the overview's filters without paging or sorting, and the file format. */
struct StockInventoryExportOptions {
    std::optional<qint64> categoryId {};
    QDateTime date {};
    QString format {}; // "excel" or "pdf"
    QString search {}; // trimmed; left out when blank
    std::optional<qint64> warehouseId {};
};

/** The backend's inventory: the stock overview, the stock at a date, the movements of a period and the export files. Holds nothing
 *  between calls. */
class StockRepository : public BaseRepository {
public:
    using OverviewOptions = StockOverviewOptions;
    using InventoryExportOptions = StockInventoryExportOptions;

    explicit StockRepository(ApiClient& client);

    /** The query that `overview` sends: "search", "category_id", "stock_status", "warehouse_id", "date", "sort", "sortOrder", "page",
     *  "perPage", in that order, the absent ones left out; "page" and "perPage" always go. */
    [[nodiscard]] static ApiQuery overviewQuery(const OverviewOptions& options);
    /** The query that `exportInventory` sends: "type" "inventory", "format", "warehouse_id", "search", "category_id", "date". */
    [[nodiscard]] static ApiQuery inventoryExportQuery(const InventoryExportOptions& options);

    /** GET "/stock/overview": one page of stockable products with the totals and the filter choices. */
    QCoro::Task<StockOverview> overview(OverviewOptions options);
    /** GET "/stock/snapshot" with "date": the stock of every product on that day, rows under "rows", else "data". */
    QCoro::Task<QList<StockSnapshotRow>> snapshot(QDateTime date);
    /** GET "/stock/movements" with "from" and "to" (and "product_id", "type" when given): rows under "movements", else "data". */
    QCoro::Task<QList<StockMovement>> movements(
        QDateTime from, QDateTime to, std::optional<qint64> productId = std::nullopt, std::optional<QString> type = std::nullopt);
    /** GET "/stock/export" for the inventory file, its bytes undecoded; a failing status gives "Téléchargement impossible.". */
    QCoro::Task<QByteArray> exportInventory(InventoryExportOptions options);
    /** GET "/stock/export" for a report file ("stock_moves", "stock_snapshot"): "type", "format", "from", "to", "snapshot_date",
     *  each only when given; the bytes undecoded. */
    QCoro::Task<QByteArray> exportReport(std::optional<QString> type, std::optional<QString> format, std::optional<QDateTime> from = std::nullopt,
        std::optional<QDateTime> to = std::nullopt, std::optional<QDateTime> snapshotDate = std::nullopt);
};
