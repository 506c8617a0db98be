#pragma once

#include "app/pages/loaded_for.h"
#include "app/pages/paged_list_state.h"
#include "data/models/stock.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/data_table/zv_sort.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class SaveFileDialog;

/**
 * The state of the inventory page ("/inventory"): the criteria of the stock overview (warehouse, date, search, category,
 * status, sort, page and page size), the last page the backend computed for them, the key figures, the filter tags and the
 * PDF and spreadsheet exports. The page, its size and the total are the list base's, the backend pages the rows. Every
 * load carries a generation: only the answer of the latest one is applied.
 */
class InventoryPageState : public PagedListState {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool apiMissing READ apiMissing NOTIFY changed)
    Q_PROPERTY(bool hasOverview READ hasOverview NOTIFY changed)
    Q_PROPERTY(int revealGeneration READ revealGeneration NOTIFY changed)
    /** "pdf" or "excel" while an export runs, else empty. */
    Q_PROPERTY(QString exporting READ exporting NOTIFY changed)

    Q_PROPERTY(ZvSort sort READ sort NOTIFY changed)
    Q_PROPERTY(QString search READ search NOTIFY changed)
    /** 0: every warehouse. */
    Q_PROPERTY(qint64 warehouseId READ warehouseIdValue NOTIFY changed)
    /** 0: every category. */
    Q_PROPERTY(qint64 categoryId READ categoryIdValue NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QDate date READ date NOTIFY changed)

    /** The rows to show (StockProduct rows keyed by id): none without an overview or while the stock API is missing. */
    Q_PROPERTY(ZvRowsModel* products READ productModel CONSTANT)
    Q_PROPERTY(StockStats stats READ stats NOTIFY changed)
    /** Whether the last load read the counters: not before its answer, nor after a failed load (the key figures show "—"). */
    Q_PROPERTY(bool statsRead READ statsRead NOTIFY changed)
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY changed)
    Q_PROPERTY(qint64 from READ from NOTIFY changed)
    Q_PROPERTY(qint64 to READ to NOTIFY changed)
    Q_PROPERTY(double pageStockTotal READ pageStockTotal NOTIFY changed)
    Q_PROPERTY(double pageValueTotal READ pageValueTotal NOTIFY changed)
    /** The table's and the key figures' placeholders: loading, nothing loaded yet and the API not known to be missing. */
    Q_PROPERTY(bool showSkeleton READ showSkeleton NOTIFY changed)
    /** The footer shows: an overview is loaded and the API is there. */
    Q_PROPERTY(bool showFooter READ showFooter NOTIFY changed)
    /** The warehouse select's items: "Tous les entrepôts" (0), then the overview's warehouses. */
    Q_PROPERTY(QVariantList warehouseOptions READ warehouseOptions NOTIFY changed)
    /** 1 for a chosen category plus 1 for a chosen status. */
    Q_PROPERTY(int activeFilters READ activeFilters NOTIFY changed)
    /** The filter tags: maps of kind, label (French for the date tag's prefix, translated here), icon code point and colour. */
    Q_PROPERTY(QVariantList filterTags READ filterTags NOTIFY changed)
    Q_PROPERTY(QDate today READ today NOTIFY changed)

public:
    explicit InventoryPageState(QObject* parent = nullptr);
    ~InventoryPageState() override;

    [[nodiscard]] bool apiMissing() const { return m_apiMissing; }
    [[nodiscard]] bool hasOverview() const { return m_overview.has_value(); }
    [[nodiscard]] const std::optional<StockOverview>& overview() const { return m_overview; }
    [[nodiscard]] int revealGeneration() const { return m_revealGeneration; }
    [[nodiscard]] const QString& exporting() const { return m_exporting; }
    [[nodiscard]] ZvSort sort() const { return m_sort; }
    [[nodiscard]] const QString& search() const { return m_search; }
    [[nodiscard]] const std::optional<qint64>& warehouseId() const { return m_warehouseId; }
    [[nodiscard]] const std::optional<qint64>& categoryId() const { return m_categoryId; }
    [[nodiscard]] qint64 warehouseIdValue() const { return m_warehouseId.value_or(0); }
    [[nodiscard]] qint64 categoryIdValue() const { return m_categoryId.value_or(0); }
    [[nodiscard]] const QString& status() const { return m_status; }
    [[nodiscard]] QDate date() const { return m_date; }
    [[nodiscard]] static QDate today() { return QDate::currentDate(); }

    /** The products of the page; none while the stock API is missing. */
    [[nodiscard]] QList<StockProduct> productList() const;
    [[nodiscard]] ZvRowsModel* productModel() const { return m_products; }
    [[nodiscard]] StockStats stats() const { return m_overview ? m_overview->stats : StockStats {}; }
    [[nodiscard]] bool statsRead() const { return m_statsRead; }
    [[nodiscard]] QString currencySymbol() const;
    [[nodiscard]] qint64 from() const { return m_overview ? m_overview->from : 0; }
    [[nodiscard]] qint64 to() const { return m_overview ? m_overview->to : 0; }
    [[nodiscard]] double pageStockTotal() const { return m_overview ? m_overview->pageStockTotal : 0.0; }
    [[nodiscard]] double pageValueTotal() const { return m_overview ? m_overview->pageValueTotal : 0.0; }
    [[nodiscard]] bool showSkeleton() const { return loading() && !m_overview && !m_apiMissing; }
    [[nodiscard]] bool showFooter() const { return m_overview && !m_apiMissing; }
    [[nodiscard]] QVariantList warehouseOptions() const;
    [[nodiscard]] int activeFilters() const { return (m_categoryId ? 1 : 0) + (m_status.isEmpty() ? 0 : 1); }
    [[nodiscard]] QVariantList filterTags() const;
    /** The file name of an export in the format ("pdf" or "excel") for the current date and warehouse. */
    [[nodiscard]] QString exportFileName(const QString& format) const;

    /** Loads the overview of the current criteria. */
    Q_INVOKABLE void load();
    QCoro::Task<> loadTask();
    /** The shown products and the loading flag into the model. */
    void refreshProducts();
    /** Page 1, then load. */
    Q_INVOKABLE void reload();

    Q_INVOKABLE void setSearch(const QString& text);
    Q_INVOKABLE void setWarehouse(qint64 id);
    Q_INVOKABLE void setDate(const QDate& date);
    Q_INVOKABLE void setSort(const QString& key, bool ascending);
    /** The filter dialog's answer: the category (0: none) and the status (empty: all). */
    Q_INVOKABLE void applyFilters(qint64 categoryId, const QString& status);
    /** Removes a filter tag: "warehouse", "category", "status" or "date". */
    Q_INVOKABLE void removeTag(const QString& kind);
    /** Opens the filter dialog over the overview's categories. */
    Q_INVOKABLE void openFilters();
    QCoro::Task<> openFiltersTask();
    /** The filter dialog's category select: "Toutes les catégories" (0), then the overview's categories. */
    Q_INVOKABLE QVariantList categoryOptions() const;
    /** Exports the current state as "pdf" or "excel"; ignored while another export runs. */
    Q_INVOKABLE void exportAs(const QString& format);
    QCoro::Task<> exportTask(QString format);
    /** Opens the product form of the row. */
    Q_INVOKABLE void openProduct(qint64 id);

Q_SIGNALS:
    void changed();
    /** A load ended and was applied (overview, API missing or error). */
    void loaded();

protected:
    /** The first load, once the context is there. */
    void contextReady() override { load(); }
    /** The pager: keeps the criteria, loads the page (a new page size from page 1). */
    void pageMoved() override { load(); }

private:
    std::optional<StockOverview> m_overview;
    /** The criteria the overview shown was read for. */
    LoadedFor<QVariantList> m_shownFor;
    bool m_statsRead = false;
    ZvRowsModel* m_products = ZvRowsModel::forGadget<StockProduct>("id", this);
    bool m_apiMissing = false;
    int m_revealGeneration = 0;
    QString m_exporting;
    ZvSort m_sort;
    QString m_search;
    std::optional<qint64> m_warehouseId;
    std::optional<qint64> m_categoryId;
    QString m_status;
    QDate m_date;
};
