/*
 * Runs the search behind a picker panel and turns its hits into rows. Typing goes through a
 * debounce timer into a search, which publishes the local hits first and, for a short list, a
 * second set completed by the server. Each change of results, highlight or open state is announced
 * with one signal, and the row model is rebuilt on that signal. Row numbers count the free-text
 * row when the trimmed text is not empty, so counting, drawing and choosing must all apply that
 * same test.
 */
#include "features/documents/editor/product_picker_state.h"

#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "features/documents/shared/documents_common.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Joins the fields with spaces in this order, so a needle may span two of them: name "Vis" with
// reference "A12" gives "vis a12…", which "vis a1" matches. The needle must be lower-cased too.
QString pickerHaystackOf(const Product& product)
{
    return QStringList { product.name, product.reference.value_or(QString()), product.productCode.value_or(QString()), product.barcode.value_or(QString()) }
        .join(u' ')
        .toLower();
}

QString pickerSubtitleOf(const Product& product)
{
    QStringList parts;
    if (product.reference && !product.reference->isEmpty())
        parts.append(zvTr(u"Réf. {reference}"_s, { { u"reference"_s, *product.reference } }));
    if (product.productCode && !product.productCode->isEmpty())
        parts.append(*product.productCode);
    if (product.categoryName && !product.categoryName->isEmpty())
        parts.append(*product.categoryName);
    // The test is on presence, not on the number, so a stock of 0 is still shown.
    const std::optional<double> stock = product.stockQuantity ? product.stockQuantity : product.currentStock;
    if (stock)
        parts.append(zvTr(u"Stock : {stock}"_s, { { u"stock"_s, DocumentsCommon::numToField(*stock) } }));
    return parts.join(u" · "_s);
}

} // namespace

ProductPickerState::ProductPickerState(QObject* parent)
    : PageState(parent)
    , m_rows(new ZvRowsModel({ "key", "kind", "label", "query", "product", "subtitle", "price", "rateText" }, "key", this))
{
    // The rows follow each change the panel is told of: a search, its answer, a key.
    connect(this, &ProductPickerState::rowsChanged, this, &ProductPickerState::refreshRows);
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(kDebounceMs);
    connect(&m_debounce, &QTimer::timeout, this, &ProductPickerState::search);
}

void ProductPickerState::setProducts(const QList<Product>& products)
{
    // Results already found stay as they are; the new list counts from the next search on.
    m_products = products;
    Q_EMIT inputsChanged();
}

QVariantList ProductPickerState::productsValue() const
{
    QVariantList out;
    for (const Product& product : m_products)
        out.append(QVariant::fromValue(product));
    return out;
}

void ProductPickerState::setProductsValue(const QVariantList& products)
{
    QList<Product> list;
    for (const QVariant& value : products) {
        if (value.canConvert<Product>())
            list.append(value.value<Product>());
    }
    setProducts(list);
}

void ProductPickerState::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    Q_EMIT textChanged();
    // Starting a running timer restarts it, so a burst of keystrokes ends in one search after the
    // last one.
    m_debounce.start();
}

int ProductPickerState::rowCount() const
{
    return int(m_results.size()) + (query().isEmpty() ? 0 : 1);
}

void ProductPickerState::refreshRows()
{
    QVariantList rows;
    if (!query().isEmpty())
        rows.append(QVariantMap { { u"key"_s, u"free"_s }, { u"kind"_s, u"free"_s }, { u"label"_s, zvTr(u"Produit libre "_s) }, { u"query"_s, query() } });
    for (const Product& product : std::as_const(m_results)) {
        rows.append(QVariantMap {
            { u"key"_s, QString::number(product.id) },
            { u"kind"_s, u"product"_s },
            { u"label"_s, product.name },
            { u"product"_s, QVariant::fromValue(product) },
            { u"subtitle"_s, pickerSubtitleOf(product) },
            { u"price"_s, DocumentsCommon::fmtMoney(product.salePrice) },
            { u"rateText"_s, DocumentsCommon::numToField(product.tax ? product.tax->rate : 0.0) },
        });
    }
    m_rows->replace(std::move(rows));
    m_rows->setLoading(loading());
}

void ProductPickerState::search()
{
    doSearch();
}

QCoro::Task<> ProductPickerState::doSearch()
{
    // A search started by hand replaces the scheduled one, which would otherwise run the same text
    // again.
    m_debounce.stop();
    // Copied before the wait below, because the field's text can change while the request is under
    // way.
    const QString typed = query();
    const QString needle = typed.toLower();
    // Opening a new generation makes the guards of earlier searches false, so their late answers
    // stop at the checks below.
    const Guard current = newGeneration();
    QList<Product> local;
    for (const Product& product : std::as_const(m_products)) {
        if (local.size() >= kLocalLimit)
            break;
        if (needle.isEmpty() || pickerHaystackOf(product).contains(needle))
            local.append(product);
    }
    m_results = local;
    m_highlight = 0;
    m_open = true;
    // With "v" the server is not asked; with "vi" and 5 local hits it is, with 8 it is not.
    setLoading(needle.size() >= 2 && local.size() < kServerBelow && repositories() != nullptr);
    Q_EMIT rowsChanged();
    if (!loading())
        co_return;
    QList<Product> merged = local;
    try {
        const Paginated<Product> page = co_await repositories()->products.list({ .perPage = kServerPerPage, .search = typed });
        if (!current)
            co_return;
        QSet<qint64> known;
        for (const Product& product : std::as_const(local))
            known.insert(product.id);
        // Server hits go after the local ones, whose order is kept, so 7 local hits and 10 new
        // ones give 17.
        for (const Product& product : page.items) {
            if (!known.contains(product.id))
                merged.append(product);
        }
    } catch (...) {
        // A failed request that is still current falls through: the local hits stay and the
        // loading state ends.
        if (!current)
            co_return;
    }
    m_results = merged;
    setLoading(false);
    Q_EMIT rowsChanged();
}

void ProductPickerState::close()
{
    // Must come before the early return: a pending search would open the panel again.
    m_debounce.stop();
    if (!m_open)
        return;
    m_open = false;
    Q_EMIT rowsChanged();
}

bool ProductPickerState::handleKey(int key)
{
    if (!m_open) {
        if (key != Qt::Key_Down)
            return false;
        search();
        return true;
    }
    switch (key) {
    case Qt::Key_Down:
        // The highlight stops at both ends instead of wrapping; with no rows the inner max keeps
        // it at 0.
        m_highlight = std::min(m_highlight + 1, std::max(0, rowCount() - 1));
        Q_EMIT rowsChanged();
        return true;
    case Qt::Key_Up:
        m_highlight = std::max(0, m_highlight - 1);
        Q_EMIT rowsChanged();
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (rowCount() < 1)
            return false;
        activate(m_highlight);
        return true;
    default:
        return false;
    }
}

void ProductPickerState::activate(int row)
{
    const bool hasFree = !query().isEmpty();
    if (hasFree && row == 0) {
        const QString text = query();
        close();
        Q_EMIT freeTextChosen(text);
        return;
    }
    // With a free row, row 1 is result 0. A row outside the results only closes the panel.
    const int index = hasFree ? row - 1 : row;
    if (index < 0 || index >= m_results.size()) {
        close();
        return;
    }
    // Taken by value before closing, since close() emits rowsChanged and a listener could start a
    // search that replaces m_results.
    const Product product = m_results.at(index);
    close();
    Q_EMIT picked(product);
}

void ProductPickerState::submit()
{
    if (!m_open || rowCount() < 1) {
        Q_EMIT submitted();
        return;
    }
    activate(m_highlight);
}

#include "moc_product_picker_state.cpp"
