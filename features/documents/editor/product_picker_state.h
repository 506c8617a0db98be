#pragma once

#include "app/pages/page_state.h"
#include "data/models/product.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

class Repositories;

/**
 * The search behind a product line's title field: matches the typed text in the editor's catalogue list, completes it
 * with a server search when the list gives few hits, and offers a free line with the typed text as the first row. The
 * last search started wins: an older answer changes nothing. The field's panel binds to `rows`, `highlight`, `loading`
 * and `open`, and forwards the keys it gets.
 */
class ProductPickerState : public PageState {
    Q_OBJECT
    QML_ELEMENT

    /** The catalogue list of the editor (its first products); a list of Product. */
    Q_PROPERTY(QVariantList products READ productsValue WRITE setProductsValue NOTIFY inputsChanged)
    /** The field's text; each change schedules a search 220 ms later. */
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

    /** { key, kind: "free" | "product", label, query, product, subtitle, price, rateText } per row; key is "free" or the product's id. */
    Q_PROPERTY(ZvRowsModel* rows READ rows CONSTANT)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowsChanged)
    Q_PROPERTY(int highlight READ highlight NOTIFY rowsChanged)
    Q_PROPERTY(bool open READ isOpen NOTIFY rowsChanged)

public:
    static constexpr int kDebounceMs = 220;
    static constexpr int kLocalLimit = 12;
    static constexpr int kServerBelow = 8;
    static constexpr int kServerPerPage = 10;

    explicit ProductPickerState(QObject* parent = nullptr);

    void setProducts(const QList<Product>& products);
    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString& text);

    [[nodiscard]] const QList<Product>& results() const { return m_results; }
    [[nodiscard]] ZvRowsModel* rows() const { return m_rows; }
    [[nodiscard]] int rowCount() const;
    [[nodiscard]] int highlight() const { return m_highlight; }
    [[nodiscard]] bool isOpen() const { return m_open; }

    /** Searches the current text now (a tap on the closed field, or arrow down). */
    Q_INVOKABLE void search();
    QCoro::Task<> doSearch();
    Q_INVOKABLE void close();
    /** Arrow keys, Escape and Enter while the panel is open (arrow down also opens it); whether the key was used. */
    Q_INVOKABLE bool handleKey(int key);
    /** Runs a row: the free row reports the trimmed text, a product row its product; then the panel closes. */
    Q_INVOKABLE void activate(int row);
    /** Enter reaching the field: takes the highlighted row, or tells `submitted` when there is none. */
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void inputsChanged();
    void textChanged();
    void rowsChanged();
    void picked(const Product& product);
    void freeTextChosen(const QString& text);
    void submitted();

private:
    [[nodiscard]] QVariantList productsValue() const;
    void setProductsValue(const QVariantList& products);
    [[nodiscard]] QString query() const { return m_text.trimmed(); }
    void refreshRows();

    QList<Product> m_products;
    QString m_text;
    QTimer m_debounce;
    QList<Product> m_results;
    ZvRowsModel* m_rows = nullptr;
    int m_highlight = 0;
    bool m_open = false;
};
