/*
 * Drives the product list page: it loads the rows, narrows and orders them, changes them on the
 * backend and exports them as CSV. fetch() reads the whole list page by page and, on an API
 * failure other than a 401, gathers the products through the categories instead. The rows then
 * feed the view chips, the filter sections and their counts, while matches() and compare() decide
 * what is shown and in which order. Filter keys and values are plain strings shared between
 * sections() and matches(), so both must change together. Writes run as coroutines that can
 * outlive the page, hence the guards tested after awaits.
 */
#include "products_list_state.h"
#include "core/text_input.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "features/customers/shared/contacts_format.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonValue>
#include <QVariantMap>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
namespace ProductsList {

// The sort choice sits in the same filter map as the real filters, under the key of the radio
// section that sections() builds.
const QString kSort = u"sort"_s;

using ListFilters::option;
using ListFilters::section;

// Turns a missing text into an empty one, so searching, sorting and exporting need no test for
// absent fields.
QString text(const std::optional<QString>& value)
{
    return value.value_or(QString());
}

/** A bound of the price section: blanks removed, a comma read as the decimal point; 0 when unreadable. */
double readAmount(const QString& text)
{
    QString cleaned = TextInput::withoutWhiteSpace(text);
    cleaned.replace(u',', u'.');
    bool ok = false;
    const double value = cleaned.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

/** Two decimals with a comma, no thousands separator (the export's amounts). */
QString csvAmount(double value)
{
    // 1234.5 gives "1234,50".
    return QString::number(value, 'f', 2).replace(u'.', u',');
}

// An absent amount leaves the cell empty, which keeps it distinct from a real zero, written
// "0,00".
QString csvAmount(const std::optional<double>& value)
{
    return value ? csvAmount(*value) : QString();
}

// The result has the sign convention of QString::compare, so compare() can treat numbers and texts
// alike.
int compareNumbers(double a, double b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

/** The body of a status change: the new flag with the fields the backend requires. */
QJsonObject statusBody(const Product& product, bool active)
{
    QJsonObject body { { u"is_active"_s, active }, { u"name"_s, product.name }, { u"sale_price"_s, product.salePrice } };
    // The tax is sent only when the product has one; otherwise the key is left out rather than
    // sent as null.
    if (product.taxId)
        body.insert(u"tax_id"_s, *product.taxId);
    return body;
}

} // namespace ProductsList
} // namespace

ProductsListPageState::ProductsListPageState(QObject* parent)
    : ListPageRows<Product>(TaggableType::product, true, parent)
{
}

void ProductsListPageState::setView(const QString& view)
{
    // These keys are the ones viewChipList() gives its chips and matches() tests. "tous" has no
    // test there, so under it no row is refused for its view.
    switchMode(m_view, view, { "catalogue"_L1, "importes"_L1, "tous"_L1 });
}

ListFilterMap ProductsListPageState::defaultFilters() const
{
    // The value must be the key of one of the options of the sort section, here the names from A
    // to Z.
    return ListFilterMap { { ProductsList::kSort, { u"name_asc"_s } } };
}

// ---- helpers of the rows ----

bool ProductsListPageState::isImported(const Product& product)
{
    // Both flags count only as real JSON booleans: a number 1 or a text "true" is ignored, and so
    // is a missing key. Failing those, the source must be exactly "import" or "imported", in lower
    // case.
    const QJsonValue flag = product.raw.value("is_imported"_L1);
    const QJsonValue imported = product.raw.value("imported"_L1);
    if ((flag.isBool() && flag.toBool()) || (imported.isBool() && imported.toBool()))
        return true;
    const QJsonValue source = product.raw.value("source"_L1);
    return source.isString() && (source.toString() == "import"_L1 || source.toString() == "imported"_L1);
}

std::optional<QColor> ProductsListPageState::parseColor(const std::optional<QString>& value)
{
    if (!value)
        return std::nullopt;
    QString hex = *value;
    hex.remove(u'#');
    hex = hex.trimmed();
    // The short form doubles each digit: "#1af" becomes "11aaff". Any other length than 3 or 6
    // gives no colour, and sections() then falls back to its grey.
    if (hex.size() == 3)
        hex = QString(2, hex[0]) + QString(2, hex[1]) + QString(2, hex[2]);
    if (hex.size() != 6)
        return std::nullopt;
    bool ok = false;
    const uint rgb = hex.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return QColor::fromRgb(QRgb(0xFF000000u | rgb));
}

double ProductsListPageState::stockOf(const Product& product)
{
    // currentStock wins even when it is 0, since value_or only steps in for an absent value.
    // stockQuantity comes next, and a product with neither counts as 0.
    return product.currentStock.value_or(product.stockQuantity.value_or(0.0));
}

QString ProductsListPageState::stockText(const Product& product)
{
    const double value = stockOf(product);
    // Whole quantities are shown without decimals, others with two: 12 is formatted with none,
    // 12.5 with two.
    return formatNumberBe(value, value == std::floor(value) ? 0 : 2);
}

bool ProductsListPageState::stockLow(const Product& product)
{
    // The threshold itself counts as low: with an alert quantity of 5, a stock of 5 is low and 6
    // is not. Without an alert quantity a product is never low, even at 0.
    return product.alertQuantity && stockOf(product) <= *product.alertQuantity;
}

QString ProductsListPageState::thumbUrl(const Product& product)
{
    // An empty thumbnail address is treated like a missing one, so the full image takes its place.
    // The result is an empty string when neither resolves.
    const std::optional<QString> url = product.thumbnailUrl && !product.thumbnailUrl->isEmpty() ? product.thumbnailUrl : product.imageUrl;
    return ImageUrls::resolve(url).value_or(QString());
}

// ---- categories and sections ----

QList<ProductCategory> ProductsListPageState::flatOf(const QList<ProductCategory>& tree)
{
    // Depth first, a parent directly before its descendants: A with child A1, then B, gives A, A1,
    // B. The copies keep their own children, so flattening the result again would repeat entries.
    QList<ProductCategory> out;
    for (const ProductCategory& category : tree) {
        out.append(category);
        out.append(flatOf(category.children));
    }
    return out;
}

QList<ProductCategory> ProductsListPageState::flatCategories() const
{
    // The loaded tree comes first, then the categories that only the rows mention. The filter can
    // thus offer every category in use, even while the tree is still loading or could not be read.
    QList<ProductCategory> out = flatOf(m_categories);
    QSet<qint64> known;
    for (const ProductCategory& category : std::as_const(out))
        known.insert(category.id);
    for (const Product& row : rows()) {
        if (!row.productCategoryId || known.contains(*row.productCategoryId))
            continue;
        ProductCategory extra;
        extra.id = *row.productCategoryId;
        extra.name = row.categoryName && !row.categoryName->isEmpty() ? *row.categoryName
                                                                      : zvTr(u"Catégorie #{productCategoryId}"_s, { { u"productCategoryId"_s, extra.id } });
        // Recording the id at once keeps a second row of the same category from adding it again;
        // the first row met supplies the name.
        known.insert(extra.id);
        out.append(extra);
    }
    return out;
}

QList<FilterSection> ProductsListPageState::sections() const
{
    using namespace ProductsList;
    QList<FilterSection> out;
    out.append(
        section(u"status"_s, zvTr(u"Statut"_s), 0xF058, FilterSectionType::checkbox, { QColor(0xDCFCE7), QColor(0x166534), QColor(0xBBF7D0), QColor(0x22C55E) },
            { option(u"active"_s, zvTr(u"Actif"_s)), option(u"inactive"_s, zvTr(u"Inactif"_s)) }));

    // Rows per category id, counted once here rather than by a pass over the rows for each option.
    // A category without rows gets 0 from value() below.
    QHash<qint64, int> counts;
    for (const Product& row : rows()) {
        if (row.productCategoryId)
            ++counts[*row.productCategoryId];
    }
    QList<FilterOption> categoryOptions;
    for (const ProductCategory& category : flatCategories()) {
        // The option's key is the id as decimal text, the form matches() compares with.
        FilterOption entry = option(QString::number(category.id), category.name);
        entry.color = parseColor(category.color).value_or(QColor(0x6B7280));
        entry.icon = 0xF07B;
        entry.count = counts.value(category.id);
        categoryOptions.append(entry);
    }
    out.append(section(u"category"_s, zvTr(u"Catégorie"_s), 0xF07B, FilterSectionType::checkbox,
        { QColor(0xE0E7FF), QColor(0x3730A3), QColor(0xC7D2FE), QColor(0x6366F1) }, categoryOptions));

    // The range takes no options: its choice comes back as "min:…" and "max:…" entries, which
    // matches() takes apart.
    FilterSection price = section(
        u"price"_s, zvTr(u"Prix"_s), 0xF153, FilterSectionType::range, { QColor(0xFEF3C7), QColor(0x92400E), QColor(0xFDE68A), QColor(0xF59E0B) }, {});
    price.unit = u"€"_s;
    price.minLabel = zvTr(u"Prix minimum"_s);
    price.maxLabel = zvTr(u"Prix maximum"_s);
    price.hint = zvTr(u"Les prix sont en TTC"_s);
    out.append(price);

    // Without a tags repository the section is left out, and matches() skips its tag test under
    // the same condition.
    if (tagsRepo()) {
        QList<QList<Tag>> rowTags;
        rowTags.reserve(rows().size());
        for (const Product& row : rows())
            rowTags.append(tagsOf(row));
        out.append(tagFilterSection(*tagsRepo(), rowTags));
    }

    // Each key is a field followed by its direction. The field must be one that compare() knows:
    // "product_code_desc" stands for "product_code" in descending order. An unknown field would
    // leave all rows equal.
    out.append(
        section(u"sort"_s, zvTr(u"Trier par"_s), 0xF160, FilterSectionType::radio, { QColor(0xF1F5F9), QColor(0x334155), QColor(0xE2E8F0), QColor(0x64748B) },
            { option(u"name_asc"_s, zvTr(u"Nom (A-Z)"_s)), option(u"name_desc"_s, zvTr(u"Nom (Z-A)"_s)),
                option(u"sale_price_asc"_s, zvTr(u"Prix (croissant)"_s)), option(u"sale_price_desc"_s, zvTr(u"Prix (décroissant)"_s)),
                option(u"product_code_asc"_s, zvTr(u"Code (croissant)"_s)), option(u"product_code_desc"_s, zvTr(u"Code (décroissant)"_s)) }));
    return out;
}

QList<FilterSection> ProductsListPageState::chipSections() const
{
    return sections();
}

QVariantList ProductsListPageState::dialogSections() const
{
    return ListFilters::sectionsToVariant(sections());
}

QVariantList ProductsListPageState::filterTagList() const
{
    QVariantList out;
    for (const FilterTag& tag : filterTags(chipSections(), filters()))
        out.append(QVariant::fromValue(tag));
    return out;
}

int ProductsListPageState::activeFilterCount() const
{
    return int(filterTags(chipSections(), filters()).size());
}

bool ProductsListPageState::narrowed() const
{
    // The chosen view does not count as narrowing; only the search text and the filter tags do.
    return !search().isEmpty() || activeFilterCount() > 0;
}

QVariantList ProductsListPageState::viewChipList() const
{
    // The counts ignore the chosen view and may overlap: an active imported product adds one to
    // both "catalogue" and "importes", so the two can add up to more than "tous".
    int active = 0;
    int imported = 0;
    for (const Product& row : rows()) {
        active += row.isActive ? 1 : 0;
        imported += isImported(row) ? 1 : 0;
    }
    // After a failed load the rows are not those of the search and filters shown: their counts are not read ("—").
    const bool read = !hasError();
    const auto chip = [read](const QString& key, const QString& label, char32_t icon, int count) {
        return QVariantMap { { u"key"_s, key }, { u"label"_s, label }, { u"icon"_s, QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, icon)) },
            { u"count"_s, read ? QVariant(count) : QVariant() }, { u"countText"_s, read ? formatIntBe(count) : u"—"_s } };
    };
    return { chip(u"catalogue"_s, zvTr(u"Catalogue"_s), 0xF02D, active), chip(u"importes"_s, zvTr(u"Produits importés"_s), 0xF56F, imported),
        chip(u"tous"_s, zvTr(u"Tous"_s), 0xF03A, int(rows().size())) };
}

// ---- load ----

void ProductsListPageState::preload()
{
    // The categories once for the page, not again with every search.
    if (!m_categoriesAsked) {
        // Set before the request goes out, so that another load started meanwhile does not ask a
        // second time.
        m_categoriesAsked = true;
        // The lambda captures nothing and takes what it needs as parameters: those are copied into
        // the coroutine's frame, while captures would vanish with the temporary lambda at the
        // first suspension. The page may be destroyed during the wait, so self is touched only
        // while the guard holds.
        [](ProductsListPageState* self, Guard alive, Repositories* repositories) -> QCoro::Task<> {
            try {
                QList<ProductCategory> tree = co_await repositories->products.categories();
                if (alive) {
                    self->m_categories = std::move(tree);
                    self->rebuild();
                }
            } catch (...) {
                // The category options keep what they had; the next load asks again.
                if (alive)
                    self->m_categoriesAsked = false;
            }
        }(this, guard(), repos());
    }
    preloadTags();
}

QCoro::Task<QList<Product>> ProductsListPageState::fetch(QString search)
{
    // Being thrown inside a coroutine, this reaches whoever awaits the task, not the code that
    // merely calls fetch().
    if (!repos())
        throw std::runtime_error("no repositories");
    // The notice of an earlier fallback must not stay beside the rows of a new attempt; the signal
    // is sent only when there was one to remove.
    if (!m_partialError.isEmpty()) {
        m_partialError.clear();
        Q_EMIT changed();
    }
    preload();
    // A local copy for the page requests below: their lambda captures this pointer and the search,
    // not the page object.
    Repositories* repositories = repos();
    std::exception_ptr failure;
    try {
        // Every page of the backend's list: the views, filters, selection and exports then see every product.
        co_return co_await fetchEveryPage([repositories, search](qint64 page) {
            ProductListOptions options;
            if (!search.isEmpty())
                options.search = search;
            // The largest page the backend grants: the fewest answers to wait for.
            options.perPage = kLargestPage;
            options.page = page;
            return repositories->products.list(options);
        });
    } catch (const ApiException& error) {
        // A 401 would meet the fallback requests too, so it goes straight to the caller.
        // Exceptions of other types are not caught here and pass through as well.
        if (error.statusCode() == 401)
            throw;
        // The failure is kept and the fallback runs after the block, because C++ does not allow
        // co_await inside a catch handler.
        failure = std::current_exception();
    }
    const Guard alive = guard();
    QList<Product> gathered = co_await fetchByCategory(std::move(search), failure);
    // The categories stood in for the list: the page tells the list's failure beside the rows they gave.
    if (alive) {
        // Reached only when the fallback read something: otherwise fetchByCategory() rethrows the
        // failure and the load fails as a whole.
        m_partialError = report(failure, QString(), PageContext::Report::Quiet).value_or(QString());
        Q_EMIT changed();
    }
    co_return gathered;
}

QCoro::Task<QList<Product>> ProductsListPageState::fetchByCategory(QString search, std::exception_ptr failure)
{
    const Guard alive = guard();
    Repositories* repositories = repos();
    // Works on its own copy, since the page's tree can be replaced, or the page destroyed, during
    // the awaits below.
    QList<ProductCategory> tree = m_categories;
    // The request begun by preload() may still be running or may have failed, so an empty tree is
    // asked for again here.
    if (tree.isEmpty()) {
        try {
            tree = co_await repositories->products.categories();
        } catch (...) {
            // With no category to go through, anyRead stays false and the list's original failure
            // is rethrown below.
            tree.clear();
        }
        if (!alive)
            co_return {};
    }
    QList<Product> gathered;
    QSet<qint64> seen; // a category may list its subcategories' products too: each product once
    bool anyRead = false;
    for (const ProductCategory& category : flatOf(tree)) {
        try {
            for (const Product& product : co_await repositories->products.categoryProducts(QString::number(category.id))) {
                if (!seen.contains(product.id)) {
                    seen.insert(product.id);
                    gathered.append(product);
                }
            }
            // Set after any answer, even an empty one: a category without products is a valid
            // result, not a failure.
            anyRead = true;
        } catch (...) {
            // A category that cannot be read is skipped: the page's banner already says that the list gathered through
            // the categories is incomplete. A 401 ends the session.
            if (readApiFailure(std::current_exception()).unauthorized())
                throw;
        }
        if (!alive)
            co_return {};
    }
    // Nothing could be read, so the caller gets the reason the list itself failed, not that of the
    // last category.
    if (!anyRead)
        std::rethrow_exception(failure);
    // The category requests carry no search text, so it is applied here, on the name and the
    // reference. " Vis " is looked for as "vis".
    const QString query = search.trimmed().toLower();
    if (query.isEmpty())
        co_return gathered;
    QList<Product> narrowedRows;
    for (const Product& row : std::as_const(gathered)) {
        if (row.name.toLower().contains(query) || ProductsList::text(row.reference).toLower().contains(query))
            narrowedRows.append(row);
    }
    co_return narrowedRows;
}

// ---- match and sort ----

bool ProductsListPageState::matches(const Product& row, const QString& query, const ListFilterMap& filters) const
{
    using ProductsList::text;
    // Each test below can only refuse a row; one that passes them all is kept. Filters of
    // different sections therefore add up, while the values ticked within the status or category
    // section are alternatives.
    if (m_view == "catalogue"_L1 && !row.isActive)
        return false;
    if (m_view == "importes"_L1 && !isImported(row))
        return false;
    if (!query.isEmpty()) {
        // The fields are joined into one lower-case text, such as "vis a12 …". The query is
        // compared as it comes, so it has to arrive in lower case.
        const QString haystack
            = QStringList { row.name, text(row.reference), text(row.productCode), text(row.barcode), text(row.description), text(row.categoryName) }
                  .join(u' ')
                  .toLower();
        if (!haystack.contains(query))
            return false;
    }
    // A missing key and an empty list both give null, meaning no restriction. The pointer leads
    // into the filter map and holds only as long as the map is unchanged.
    const auto set = [&filters](const char* key) -> const QStringList* {
        const auto found = filters.constFind(QLatin1StringView(key));
        return found == filters.cend() || found->isEmpty() ? nullptr : &*found;
    };
    // With both "active" and "inactive" ticked, every row passes this test.
    if (const QStringList* status = set("status"); status && !status->contains(row.isActive ? u"active"_s : u"inactive"_s))
        return false;
    // A row without a category is looked up as an empty string, which no category option has as
    // key, so it drops out as soon as a category is ticked.
    if (const QStringList* category = set("category");
        category && !category->contains(row.productCategoryId ? QString::number(*row.productCategoryId) : QString()))
        return false;
    if (set("tags") && tagsRepo() && !tagFilterMatches(*tagsRepo(), TaggableType::product, row.id, ListFilters::toFilterValues(filters), row.raw))
        return false;
    if (const QStringList* price = set("price")) {
        // The bounds apply to the price with tax, as the section's hint tells the user.
        const double ttc = row.salePriceTtc();
        // With "min:10" and "max:50", a price of 30 passes, 8 and 51 are refused, and 10 and 50
        // themselves are kept. An entry that does not split into exactly two parts is ignored.
        for (const QString& entry : *price) {
            const QStringList parts = entry.split(u':');
            if (parts.size() != 2)
                continue;
            if (parts.at(0) == "min"_L1 && ttc < ProductsList::readAmount(parts.at(1)))
                return false;
            // A blank maximum has to be skipped: it would read as 0 and refuse every price above
            // that. A blank minimum needs no such test, since 0 is a harmless lower bound.
            if (parts.at(0) == "max"_L1 && !parts.at(1).trimmed().isEmpty() && ttc > ProductsList::readAmount(parts.at(1)))
                return false;
        }
    }
    return true;
}

int ProductsListPageState::compare(const Product& a, const Product& b, const ZvSort& sort) const
{
    using ProductsList::text;
    // Stays 0 for an unknown key, which makes the rows equal. Names are compared without regard to
    // case, codes and categories with it; a missing text counts as empty and so comes first in
    // ascending order.
    int order = 0;
    if (sort.key == "name"_L1)
        order = a.name.toLower().compare(b.name.toLower());
    else if (sort.key == "sale_price"_L1)
        order = ProductsList::compareNumbers(a.salePrice, b.salePrice);
    else if (sort.key == "product_code"_L1)
        order = text(a.productCode).compare(text(b.productCode), Qt::CaseSensitive);
    else if (sort.key == "category"_L1)
        order = text(a.categoryName).compare(text(b.categoryName), Qt::CaseSensitive);
    else if (sort.key == "stock"_L1)
        order = ProductsList::compareNumbers(stockOf(a), stockOf(b));
    // Text comparison may return any positive or negative number. Reducing it to -1, 0 or 1 gives
    // one range for every key before the sign is turned for descending order.
    order = order < 0 ? -1 : order > 0 ? 1 : 0;
    return sort.ascending ? order : -order;
}

// ---- navigation and selection ----

void ProductsListPageState::edit(qint64 id)
{
    go(u"/products/%1/edit"_s.arg(id));
}

void ProductsListPageState::create()
{
    go(u"/products/create"_s);
}

void ProductsListPageState::openCategories()
{
    go(u"/product_categories"_s);
}

void ProductsListPageState::selectActive()
{
    selectWhereRow([](const Product& row) { return row.isActive; });
}

void ProductsListPageState::selectInactive()
{
    selectWhereRow([](const Product& row) { return !row.isActive; });
}

void ProductsListPageState::selectStockable()
{
    selectWhereRow([](const Product& row) { return row.isStockable; });
}

// ---- filters ----

void ProductsListPageState::openFilters()
{
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without an
    // owner. The other plain methods paired with a Task version work the same way.
    openFiltersTask();
}

QCoro::Task<> ProductsListPageState::openFiltersTask()
{
    return openFilterDialog(dialogSections());
}

// ---- row actions ----

void ProductsListPageState::toggleActive(qint64 id, bool active)
{
    toggleActiveTask(id, active);
}

QCoro::Task<> ProductsListPageState::toggleActiveTask(qint64 id, bool active)
{
    const int index = indexOfId(id);
    Repositories* repositories = repos();
    if (index < 0 || !repositories)
        co_return;
    // A copy, not a reference: the rows can be replaced while the request runs.
    const Product product = rows().at(index);
    // A refusal in a 200 answer changed nothing: it is reported as a failure.
    const std::optional<ApiAck> ack = co_await act([=] { return repositories->products.update(id, ProductsList::statusBody(product, active)); },
        zvTr(u"Erreur lors de la mise à jour du statut."_s), { .name = toggleAction(id) });
    if (!ack)
        co_return;
    // The row is rebuilt from its JSON with the new flag, so the raw data read by isImported() and
    // the tag filter stays in step with the typed fields.
    QJsonObject raw = product.raw;
    raw.insert(u"is_active"_s, active);
    // The position is looked up again because the rows may have moved or gone during the request.
    // If the product is no longer listed, only the message is shown.
    const int at = indexOfId(id);
    if (at >= 0) {
        QList<Product> next = rows();
        next[at] = Product::fromJson(raw);
        setRows(std::move(next));
    }
    toast(active ? zvTr(u"Produit activé."_s) : zvTr(u"Produit désactivé."_s), active ? ZvToasts::Success : ZvToasts::Warning);
}

QString ProductsListPageState::toggleAction(qint64 id)
{
    // One name per product, "toggle:42" for id 42, tells the running toggle of one row from that
    // of another.
    return u"toggle:"_s + QString::number(id);
}

void ProductsListPageState::remove(qint64 id)
{
    removeTask(id);
}

QCoro::Task<> ProductsListPageState::removeTask(qint64 id)
{
    return removeConfirmed(
        id, u"Confirmer la suppression"_s, u"Voulez-vous vraiment supprimer ce produit ?"_s,
        [](Repositories* repositories, qint64 row) { return repositories->products.remove(row); }, zvTr(u"Produit supprimé avec succès."_s));
}

void ProductsListPageState::duplicate(qint64 id)
{
    // Replaces whatever was selected with this one row, then takes the bulk path, which also
    // reloads the list so that the copy appears.
    setSelectedIdList({ id });
    bulk(u"duplicate"_s);
}

// ---- bulk actions ----

void ProductsListPageState::bulk(const QString& action)
{
    bulkTask(action);
}

QCoro::Task<> ProductsListPageState::bulkTask(QString action)
{
    const Guard alive = guard();
    // The selection is copied before the first await: the run keeps to the products chosen at the
    // time of the press, whatever happens to the rows or the selection meanwhile.
    const QList<Product> chosen = selectedRows();
    if (chosen.isEmpty()) {
        toast(zvTr(u"Veuillez sélectionner au moins un produit."_s), ZvToasts::Warning);
        co_return;
    }
    Repositories* repositories = repos();
    if (!repositories)
        co_return;
    if (action == "delete"_L1) {
        const bool confirmed = co_await confirmDeletion(u"Confirmer la suppression multiple"_s,
            u"Voulez-vous vraiment supprimer les produits sélectionnés ? ({rowsCount})"_s, { { u"rowsCount"_s, chosen.size() } });
        if (!alive || !confirmed)
            co_return;
        // Positions count within the chosen list, not within the page's rows: three chosen
        // products give 0, 1 and 2.
        QList<int> positions;
        for (int i = 0; i < chosen.size(); ++i)
            positions.append(i);
        co_await deleteSequentially(positions,
            [repositories, chosen](int position) -> QCoro::Task<> { requireSuccess(co_await repositories->products.remove(chosen.at(position).id)); });
    } else if (action == "activate"_L1 || action == "deactivate"_L1 || action == "duplicate"_L1) {
        // One run over the selection at a time: a second press while it runs writes nothing twice.
        const bool ran = co_await act(
            [=, this]() -> QCoro::Task<> {
                for (const Product& row : chosen) {
                    // Each product has its own try block, so one failure is handled and the loop
                    // goes on to the next product.
                    std::exception_ptr failure;
                    try {
                        if (action == "duplicate"_L1) {
                            QJsonObject body = row.toJson();
                            // The copy is created from the row's own fields; without its id the
                            // body does not point at the original. "Vis" becomes "Vis (copie)".
                            body.remove(u"id"_s);
                            body.insert(u"name"_s, QString(row.name + u" (copie)"_s));
                            requireSuccess(co_await repositories->products.create(body));
                        } else {
                            requireSuccess(co_await repositories->products.update(row.id, ProductsList::statusBody(row, action == "activate"_L1)));
                        }
                    } catch (...) {
                        failure = std::current_exception();
                    }
                    // Tested before handleError(), which belongs to the page. When the page is
                    // gone, the remaining products are not written.
                    if (!alive)
                        co_return;
                    if (failure)
                        handleError(failure);
                }
            },
            zvTr(u"Une erreur est survenue."_s), { .name = u"bulk"_s });
        // When the action did not run through, the selection is kept and the list is not reloaded.
        if (!ran)
            co_return;
    }
    if (!alive)
        co_return;
    toast(zvTr(u"Produits sélectionnés traités avec succès."_s), ZvToasts::Success);
    clearSelection();
    // The rows are not patched one by one: the reload fetches the state the backend holds after
    // the run.
    co_await reloadTask();
}

// ---- exports ----

QStringList ProductsListPageState::csvHeaders()
{
    // The order must match the cells built in csvRows(), one for one. The names are fixed keys and
    // are not translated.
    return { u"id"_s, u"product_code"_s, u"name"_s, u"reference"_s, u"category"_s, u"sale_price"_s, u"buy_price"_s, u"tax"_s, u"stock"_s, u"barcode"_s,
        u"is_active"_s };
}

QList<QStringList> ProductsListPageState::csvRows(const QList<Product>& products)
{
    using namespace ProductsList;
    QList<QStringList> out;
    out.reserve(products.size());
    for (const Product& row : products) {
        // Eleven cells in the order of csvHeaders(). The stock cell takes currentStock alone, so
        // it stays empty when that is missing, and the active flag is written as 1 or 0.
        out.append({ QString::number(row.id), text(row.productCode), row.name, text(row.reference), text(row.categoryName), csvAmount(row.salePrice),
            csvAmount(row.buyPrice), row.tax ? row.tax->name : QString(), csvAmount(row.currentStock), text(row.barcode), row.isActive ? u"1"_s : u"0"_s });
    }
    return out;
}

void ProductsListPageState::exportRows(bool selectionOnly)
{
    exportRowsTask(selectionOnly);
}

QCoro::Task<> ProductsListPageState::exportRowsTask(bool selectionOnly)
{
    // Turns row positions into CSV lines. Both exports share it and differ in the file name and in
    // whether the selected positions are passed.
    const auto mapper = [this](const QList<int>& indices) { return csvRows(rowsAt(indices)); };
    if (selectionOnly)
        co_await exportCsv(mapper, u"produits_selection.csv"_s, csvHeaders(), selectedIndices());
    else
        co_await exportCsv(mapper, u"produits.csv"_s, csvHeaders());
}

void ProductsListPageState::downloadTemplate()
{
    downloadTemplateTask();
}

QCoro::Task<> ProductsListPageState::downloadTemplateTask()
{
    // The columns are a subset of those in csvHeaders(), in the same order, and the sample line
    // needs one cell for each of them.
    const QStringList headers { u"id"_s, u"name"_s, u"reference"_s, u"category"_s, u"sale_price"_s, u"buy_price"_s, u"tax"_s, u"stock"_s };
    // The id and stock cells are left empty. The amounts use the decimal comma, as in the real
    // exports.
    const QList<QStringList> sample { { QString(), zvTr(u"Prestation horaire"_s), u"PREST-01"_s, zvTr(u"Services"_s), u"75,00"_s, u"0,00"_s, u"21"_s,
        QString() } };
    // One row stands for the sample line (the first loaded one or none at all): the template is never refused as empty.
    co_await exportCsv([sample](const QList<int>&) { return sample; }, u"modele_produits.csv"_s, headers, QList<int> { 0 });
}

#include "moc_products_list_state.cpp"
