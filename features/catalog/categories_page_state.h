#pragma once

#include "app/pages/page_state.h"
#include "data/models/product.h"

#include <QAbstractListModel>
#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class Repositories;

/** One visible line of the category tree: the category, its depth and whether its children show. */
struct ProductCategoryRow {
    ProductCategory category;
    int depth = 0;
    std::optional<qint64> count; // products of the category and its whole sub-tree; none while a count is not read
    bool expanded = true;
};

/** The visible lines of the category tree as a flat list: each row knows its depth and whether it can be unfolded. */
class ProductCategoryRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        IdRole = Qt::UserRole,
        NameRole,
        DescriptionRole,
        ColorRole,
        ImageRole,
        DepthRole,
        HasChildrenRole,
        ExpandedRole,
        IsDefaultRole,
        CountRole,
        ParentIdRole,
    };
    Q_ENUM(Role)

    explicit ProductCategoryRowsModel(QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void replace(QList<ProductCategoryRow> rows);
    [[nodiscard]] const QList<ProductCategoryRow>& rows() const { return m_rows; }

Q_SIGNALS:
    void countChanged();

private:
    QList<ProductCategoryRow> m_rows;
};

/**
 * The state of the product categories page ("/product_categories"): the shop's category tree with the products counted in
 * each branch, a name filter, folding, and the creation, editing, re-parenting and deletion of categories through a modal
 * form. Loads keep no generation: the answer that arrives last wins while the page is shown.
 */
class CategoriesPageState : public PageState {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY changed)
    /** The tree holds at least one category (the fold toggle and the table show). */
    Q_PROPERTY(bool hasCategories READ hasCategories NOTIFY changed)
    /** Nothing is folded: the toggle reads "Tout replier". */
    Q_PROPERTY(bool allExpanded READ allExpanded NOTIFY changed)
    Q_PROPERTY(ProductCategoryRowsModel* rows READ rowsModel CONSTANT)
    /** The twelve colours the form offers, in order. */
    Q_PROPERTY(QStringList palette READ palette CONSTANT)

public:
    explicit CategoriesPageState(QObject* parent = nullptr);
    ~CategoriesPageState() override;

    [[nodiscard]] const QString& search() const { return m_search; }
    void setSearch(const QString& search);
    [[nodiscard]] bool hasCategories() const { return !m_categories.isEmpty(); }
    [[nodiscard]] bool allExpanded() const { return m_collapsed.isEmpty(); }
    [[nodiscard]] ProductCategoryRowsModel* rowsModel() const { return m_rows; }
    [[nodiscard]] const QList<ProductCategory>& categories() const { return m_categories; }
    [[nodiscard]] const std::optional<QHash<qint64, qint64>>& productCounts() const { return m_counts; }
    [[nodiscard]] const QSet<qint64>& collapsed() const { return m_collapsed; }
    [[nodiscard]] static QStringList palette();

    /** The categories and all their descendants, depth first (a category, its sub-tree, then its next sibling). */
    [[nodiscard]] static QList<ProductCategory> flat(const QList<ProductCategory>& list);
    /**
     * The backend's count of the category, else the client's count of its id (0 when none of the products read is in it);
     * plus the counts of its whole sub-tree. None when a count it needs is the client's and the products were not read.
     */
    [[nodiscard]] static std::optional<qint64> countOf(const ProductCategory& category, const std::optional<QHash<qint64, qint64>>& counts);
    /** The colour of a colour text: "#abc" and "#aabbcc" read as opaque colours; none or anything else gives #6366F1. */
    [[nodiscard]] static QColor colorOf(const std::optional<QString>& text);
    /** The visible rows of the list at the depth for the query (trimmed, lower-cased): matches and the branches that lead to them. */
    [[nodiscard]] static QList<ProductCategoryRow> visibleRows(
        const QList<ProductCategory>& list, int depth, const QString& query, const QSet<qint64>& collapsed, const std::optional<QHash<qint64, qint64>>& counts);
    /** The delete confirmation of the category with n products in its branch. */
    [[nodiscard]] static ZvConfirmOptions deleteQuestion(const ProductCategory& category, qint64 products);
    /** The category with the id anywhere in the tree. */
    [[nodiscard]] std::optional<ProductCategory> find(qint64 id) const;

    /** Loads the tree, then (not awaited) the first page of products for the client's counts. */
    Q_INVOKABLE void reload();
    QCoro::Task<> load();
    /** Folds or unfolds a row that has children. */
    Q_INVOKABLE void toggle(qint64 id);
    /** Folds every category that has children when nothing is folded, else unfolds everything. */
    Q_INVOKABLE void toggleAll();
    /** Opens the form: a new root category (both 0), a new sub-category of the parent, or the category to edit. */
    Q_INVOKABLE void edit(qint64 categoryId = 0, qint64 parentId = 0);
    QCoro::Task<> editTask(qint64 categoryId, qint64 parentId);
    /** Asks, then deletes the category ("delete" is a C++ keyword). */
    Q_INVOKABLE void remove(qint64 id);
    QCoro::Task<> removeTask(qint64 id);
    /** Back to the products list. */
    Q_INVOKABLE void back();

    /** The parent choices of the form: "— Aucune (racine) —" (0), then every category but the edited one, in flat order. */
    Q_INVOKABLE QVariantList parentOptions(qint64 editedId) const;
    /** The form's answer: the request body, or null (with a warning toast) when the trimmed name is empty. */
    Q_INVOKABLE QVariant formResult(const QString& name, qint64 parentId, const QString& color, const QString& description) const;

Q_SIGNALS:
    void changed();
    /** A load ended (applied or failed). */
    void loaded();

private:
    /** The first load. */
    void contextReady() override;
    [[nodiscard]] Repositories* repos() const { return repositories(); }
    void rebuild();
    QCoro::Task<> loadCounts();

    QList<ProductCategory> m_categories;
    std::optional<QHash<qint64, qint64>> m_counts; // the client's counts: none until the products are read
    QString m_search;
    QSet<qint64> m_collapsed;
    ProductCategoryRowsModel* m_rows;
};
