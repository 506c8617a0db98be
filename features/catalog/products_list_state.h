#pragma once

#include "app/pages/list_page_state.h"
#include "app/pages/tag_filter.h"
#include "data/models/product.h"
#include "data/models/tag.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class Repositories;

/**
 * The state of the products list ("/products"): a ListPageState over the shop's products with three views
 * ("catalogue": active ones, "importes": imported ones, "tous"), the filter sections (status, category, price including
 * VAT, tags, sort), the status switch, deletion, the bulk actions of the multi-selection menu and the CSV exports.
 * When the product list cannot be read, the products are gathered category by category instead.
 * Moves through the context's `go`.
 */
class ProductsListPageState : public ListPageRows<Product> {
    Q_OBJECT
    QML_ELEMENT

    /** "catalogue", "importes" or "tous". */
    Q_PROPERTY(QString view READ view WRITE setView NOTIFY changed)
    /** The view chips: key, label, icon and count of loaded rows. */
    Q_PROPERTY(QVariantList viewChips READ viewChipList NOTIFY changed)
    /** The chips of the active filters (FilterTag values). */
    Q_PROPERTY(QVariantList filterTags READ filterTagList NOTIFY changed)
    Q_PROPERTY(int activeFilterCount READ activeFilterCount NOTIFY changed)
    /** A search text or a filter chip is active: the empty table says nothing matched. */
    Q_PROPERTY(bool narrowed READ narrowed NOTIFY changed)
    /**
     * The list's failure when the products were gathered category by category instead: the rows may lack those of no
     * category. Empty when the list was read.
     */
    Q_PROPERTY(QString partialError READ partialError NOTIFY changed)

public:
    explicit ProductsListPageState(QObject* parent = nullptr);

    [[nodiscard]] const QString& view() const { return m_view; }
    void setView(const QString& view);
    [[nodiscard]] const QList<ProductCategory>& categories() const { return m_categories; }
    [[nodiscard]] const QString& partialError() const { return m_partialError; }
    /** The row's status change runs (its action "toggle:<id>"). */
    Q_INVOKABLE bool isToggling(qint64 id) const { return isActing(toggleAction(id)); }
    [[nodiscard]] static QString toggleAction(qint64 id);

    /** The filter sections, in order: status, category, price, tags, sort. */
    [[nodiscard]] QList<FilterSection> sections() const;
    /** The loaded tree depth first, then one entry per category id that rows carry and the tree lacks. */
    [[nodiscard]] QList<ProductCategory> flatCategories() const;
    /** Each category followed by its descendants, depth first. */
    [[nodiscard]] static QList<ProductCategory> flatOf(const QList<ProductCategory>& tree);
    /** "#abc", "3B82F6" and the like as an opaque colour; none for anything else. */
    [[nodiscard]] static std::optional<QColor> parseColor(const std::optional<QString>& text);
    /** "is_imported" or "imported" true (the boolean), or "source" "import" or "imported". */
    [[nodiscard]] static bool isImported(const Product& product);
    /** The export's cells of the products, in the given order. */
    [[nodiscard]] static QList<QStringList> csvRows(const QList<Product>& products);
    [[nodiscard]] static QStringList csvHeaders();

    /** The stock figure of a row: current stock, else stock quantity, else 0. */
    Q_INVOKABLE static double stockOf(const Product& product);
    /** The stock cell's text: no decimals for a whole number, else two. */
    Q_INVOKABLE static QString stockText(const Product& product);
    /** The stock is at or below the alert quantity. */
    Q_INVOKABLE static bool stockLow(const Product& product);
    /** The picture of a row: its thumbnail, else its image, resolved; empty without one. */
    Q_INVOKABLE static QString thumbUrl(const Product& product);

    Q_INVOKABLE void edit(qint64 id);
    Q_INVOKABLE void create();
    Q_INVOKABLE void openCategories();
    Q_INVOKABLE void toggleActive(qint64 id, bool active);
    QCoro::Task<> toggleActiveTask(qint64 id, bool active);
    /** Confirmed single deletion ("delete" is a C++ keyword). */
    Q_INVOKABLE void remove(qint64 id);
    QCoro::Task<> removeTask(qint64 id);
    /** The selection becomes that one product, then the bulk duplication runs. */
    Q_INVOKABLE void duplicate(qint64 id);
    /** "activate", "deactivate", "duplicate" or "delete" on the selected rows. */
    Q_INVOKABLE void bulk(const QString& action);
    QCoro::Task<> bulkTask(QString action);
    Q_INVOKABLE void selectActive();
    Q_INVOKABLE void selectInactive();
    Q_INVOKABLE void selectStockable();
    /** CSV of the filtered rows in screen order, or of the selection in load order. */
    Q_INVOKABLE void exportRows(bool selectionOnly = false);
    QCoro::Task<> exportRowsTask(bool selectionOnly);
    /** The import template: the header and one sample line. */
    Q_INVOKABLE void downloadTemplate();
    QCoro::Task<> downloadTemplateTask();
    /** Opens the filter dialog; "Appliquer" replaces the filters. */
    Q_INVOKABLE void openFilters();
    QCoro::Task<> openFiltersTask();
    Q_INVOKABLE QVariantList dialogSections() const;

protected:
    QCoro::Task<QList<Product>> fetch(QString search) override;
    [[nodiscard]] bool matches(const Product& row, const QString& query, const ListFilterMap& filters) const override;
    [[nodiscard]] int compare(const Product& a, const Product& b, const ZvSort& sort) const override;
    [[nodiscard]] qint64 rowId(const Product& row) const override { return row.id; }
    [[nodiscard]] ListFilterMap defaultFilters() const override;

private:
    [[nodiscard]] QVariantList viewChipList() const;
    [[nodiscard]] QVariantList filterTagList() const;
    [[nodiscard]] QList<FilterSection> chipSections() const;
    [[nodiscard]] int activeFilterCount() const;
    [[nodiscard]] bool narrowed() const;
    void preload();
    QCoro::Task<QList<Product>> fetchByCategory(QString search, std::exception_ptr failure);

    QString m_view = QStringLiteral("catalogue");
    QList<ProductCategory> m_categories;
    bool m_categoriesAsked = false; // read or being read; a failed read asks again on the next load
    QString m_partialError;
};
