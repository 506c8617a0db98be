/*
 * Keeps the category tree and flattens it into the rows the view shows. load() replaces the tree
 * and then starts loadCounts(), which brings the product counts later; both, like a search or a
 * fold, end in rebuild(), which works out every row again from the tree, the search text, the
 * collapsed ids and the counts. Saving and deleting ask the user first, send the request and then
 * load the tree again instead of patching it in place. These coroutines take a guard before they
 * wait and test it afterwards, because the page may be gone by then.
 */
#include "categories_page_state.h"

#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonObject>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {
namespace ProductCategoriesPage {

// The same colour as "#6366F1", which opens the palette and is the form's initial colour when a
// category has none.
const QColor kDefaultColor(0x63, 0x66, 0xF1);

// Adds to `out` the ids of the categories that have children, at every depth. Leaves are left out,
// as there is nothing to fold under them.
void collectParents(const QList<ProductCategory>& list, QSet<qint64>& out)
{
    for (const ProductCategory& category : list) {
        if (!category.children.isEmpty()) {
            out.insert(category.id);
            collectParents(category.children, out);
        }
    }
}

// The query must already be lower-cased, since only the names are lowered here. The search goes
// down the whole branch and stops at the first match.
bool anyDescendantMatches(const QList<ProductCategory>& list, const QString& query)
{
    for (const ProductCategory& category : list) {
        if (category.name.toLower().contains(query) || anyDescendantMatches(category.children, query))
            return true;
    }
    return false;
}

// Searches depth first and returns a copy, so the callers that wait on a dialog keep their
// category even if a reload replaces the tree meanwhile.
std::optional<ProductCategory> findIn(const QList<ProductCategory>& list, qint64 id)
{
    for (const ProductCategory& category : list) {
        if (category.id == id)
            return category;
        if (std::optional<ProductCategory> found = findIn(category.children, id))
            return found;
    }
    return std::nullopt;
}

} // namespace ProductCategoriesPage
} // namespace

// ---- rows model ----

ProductCategoryRowsModel::ProductCategoryRowsModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int ProductCategoryRowsModel::rowCount(const QModelIndex& parent) const
{
    // The model is a flat list: rows have no children of their own, and the tree shows through the
    // depth role alone.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ProductCategoryRowsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ProductCategoryRow& row = m_rows.at(index.row());
    const ProductCategory& category = row.category;
    switch (role) {
    case IdRole:
        return category.id;
    case Qt::DisplayRole:
    case NameRole:
        return category.name;
    case DescriptionRole:
        return category.description.value_or(QString());
    case ColorRole:
        return CategoriesPageState::colorOf(category.color);
    case ImageRole: {
        // Only web addresses are shown as pictures; anything else keeps the folder icon.
        if (!category.image || !category.image->startsWith("http"_L1))
            return QString();
        return ImageUrls::resolve(category.image).value_or(QString());
    }
    case DepthRole:
        return row.depth;
    case HasChildrenRole:
        return !category.children.isEmpty();
    case ExpandedRole:
        return row.expanded;
    case IsDefaultRole:
        return category.isDefault;
    case CountRole:
        return row.count ? QVariant(*row.count) : QVariant::fromValue(nullptr); // null: not read, shown "—"
    case ParentIdRole:
        // 0 stands for a root category, the same value that parentOptions() gives to "no parent".
        return category.parentId.value_or(0);
    default:
        return {};
    }
}

QHash<int, QByteArray> ProductCategoryRowsModel::roleNames() const
{
    return {
        { IdRole, "categoryId" },
        { NameRole, "name" },
        { DescriptionRole, "description" },
        { ColorRole, "color" },
        { ImageRole, "image" },
        { DepthRole, "depth" },
        { HasChildrenRole, "hasChildren" },
        { ExpandedRole, "expanded" },
        { IsDefaultRole, "isDefault" },
        { CountRole, "productCount" },
        { ParentIdRole, "parentId" },
    };
}

void ProductCategoryRowsModel::replace(QList<ProductCategoryRow> rows)
{
    // Compared before the old rows are replaced, but announced after the reset, so that whoever
    // hears countChanged reads the new size.
    const bool countChanges = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (countChanges)
        Q_EMIT countChanged();
}

// ---- page state ----

CategoriesPageState::CategoriesPageState(QObject* parent)
    : PageState(parent)
    , m_rows(new ProductCategoryRowsModel(this))
{
}

CategoriesPageState::~CategoriesPageState() = default;

void CategoriesPageState::contextReady()
{
    reload();
}

QStringList CategoriesPageState::palette()
{
    static const QStringList colors { u"#6366F1"_s, u"#8B5CF6"_s, u"#EC4899"_s, u"#EF4444"_s, u"#F97316"_s, u"#F59E0B"_s, u"#22C55E"_s, u"#10B981"_s,
        u"#06B6D4"_s, u"#3B82F6"_s, u"#64748B"_s, u"#1F2937"_s };
    return colors;
}

void CategoriesPageState::setSearch(const QString& search)
{
    if (search == m_search)
        return;
    m_search = search;
    // Filtering works on the tree already loaded; no request is sent.
    rebuild();
}

// ---- tree arithmetic ----

QList<ProductCategory> CategoriesPageState::flat(const QList<ProductCategory>& list)
{
    // A parent comes just before its own branch: A with child B, followed by C, gives A, B, C.
    QList<ProductCategory> out;
    for (const ProductCategory& category : list) {
        out.append(category);
        out.append(flat(category.children));
    }
    return out;
}

std::optional<qint64> CategoriesPageState::countOf(const ProductCategory& category, const std::optional<QHash<qint64, qint64>>& counts)
{
    // The category's own count comes first from the backend's figure, else from the counts read
    // apart. It is unknown when neither is there.
    if (!category.productsCount && !counts)
        return std::nullopt;
    // Once the counts have been read, an id missing from them means no product, hence 0. The total
    // covers the whole branch: 3 of its own with children at 2 and 4 gives 9.
    qint64 total = category.productsCount ? *category.productsCount : counts->value(category.id, 0);
    for (const ProductCategory& child : category.children) {
        const std::optional<qint64> branch = countOf(child, counts);
        // One unknown child makes the whole total unknown, rather than a sum that is too low.
        if (!branch)
            return std::nullopt;
        total += *branch;
    }
    return total;
}

QColor CategoriesPageState::colorOf(const std::optional<QString>& text)
{
    using ProductCategoriesPage::kDefaultColor;
    if (!text)
        return kDefaultColor;
    QString hex = QString(*text).remove(u'#').trimmed();
    // The short form doubles each digit: "#abc" becomes "aabbcc". After this step, any length
    // other than 6 takes the default colour.
    if (hex.size() == 3) {
        QString doubled;
        for (const QChar c : std::as_const(hex))
            doubled += QString(2, c);
        hex = doubled;
    }
    if (hex.size() != 6)
        return kDefaultColor;
    bool ok = false;
    const uint value = hex.toUInt(&ok, 16);
    if (!ok)
        return kDefaultColor;
    return QColor::fromRgb(QRgb(0xFF000000u | value));
}

// Builds the rows in display order, each parent followed by its open branch one level deeper. The
// query must be trimmed and lower-cased, as rebuild() passes it.
QList<ProductCategoryRow> CategoriesPageState::visibleRows(
    const QList<ProductCategory>& list, int depth, const QString& query, const QSet<qint64>& collapsed, const std::optional<QHash<qint64, qint64>>& counts)
{
    QList<ProductCategoryRow> out;
    for (const ProductCategory& category : list) {
        const bool matches = query.isEmpty() || category.name.toLower().contains(query);
        // A category that does not match stays when something below it does, so a match is shown
        // with its ancestors. The reverse does not hold: children of a matching category are still
        // filtered one by one.
        if (!matches && !ProductCategoriesPage::anyDescendantMatches(category.children, query))
            continue;
        // A search opens every branch it keeps, or matches would stay hidden under a fold. The
        // collapsed set is not touched, so the folds come back when the search is cleared.
        const bool open = !collapsed.contains(category.id) || !query.isEmpty();
        out.append(ProductCategoryRow { category, depth, countOf(category, counts), open });
        if (open)
            out.append(visibleRows(category.children, depth + 1, query, collapsed, counts));
    }
    return out;
}

ZvConfirmOptions CategoriesPageState::deleteQuestion(const ProductCategory& category, qint64 products)
{
    ZvConfirmOptions question;
    question.title = u"Supprimer la catégorie ?"_s;
    if (category.children.isEmpty())
        question.message = products > 0 ? u"La catégorie « {name} » sera supprimée. {n} produit(s) resteront sans catégorie."_s
                                        : u"La catégorie « {name} » sera supprimée."_s;
    else
        question.message = products > 0
            ? u"La catégorie « {name} » et ses {childrenCount} sous-catégorie(s) seront supprimées. {n} produit(s) resteront sans catégorie."_s
            : u"La catégorie « {name} » et ses {childrenCount} sous-catégorie(s) seront supprimées."_s;
    // The values for the placeholders in the message travel apart from it, so the text itself
    // stays a fixed string.
    question.textValues = { { u"name"_s, category.name }, { u"childrenCount"_s, category.children.size() }, { u"n"_s, products } };
    question.confirmLabel = u"Supprimer"_s;
    question.cancelLabel = u"Annuler"_s;
    question.danger = true;
    return question;
}

std::optional<ProductCategory> CategoriesPageState::find(qint64 id) const
{
    return ProductCategoriesPage::findIn(m_categories, id);
}

void CategoriesPageState::rebuild()
{
    // The search is normalised here, once for the whole recursion. The rows are replaced before
    // changed() goes out, so its listeners see the new ones.
    m_rows->replace(visibleRows(m_categories, 0, m_search.trimmed().toLower(), m_collapsed, m_counts));
    Q_EMIT changed();
}

// ---- loading ----

void CategoriesPageState::reload()
{
    load();
}

QCoro::Task<> CategoriesPageState::load()
{
    if (!repos())
        co_return;
    const Guard alive = guard();
    Q_EMIT changed();
    // The base class has to be named: this class's own load() hides the inherited one.
    std::optional<QList<ProductCategory>> categories
        = co_await PageState::load(repos()->products.categories(), zvTr(u"Connexion impossible. Vérifiez votre réseau."_s));
    // Nothing of the page may be touched after the wait until this test has passed.
    if (!alive)
        co_return;
    if (!categories) {
        // A failed load shows its error; a newer load's answer is awaited.
        if (hasError()) {
            Q_EMIT changed();
            Q_EMIT loaded();
        }
        co_return;
    }
    m_categories = std::move(*categories);
    rebuild();
    Q_EMIT loaded();
    // Not awaited: the rows appear at once and are rebuilt when the counts arrive. Until then a
    // reload goes on using the counts of the previous read.
    loadCounts();
}

QCoro::Task<> CategoriesPageState::loadCounts()
{
    // Not read: the rows the backend does not count show "—", never 0.
    const std::optional<Paginated<Product>> page
        = co_await read(repos()->products.list(), zvTr(u"Impossible de compter les produits."_s), { .name = u"counts"_s });
    // Without an answer the earlier counts, if there are some, stay in place.
    if (!page)
        co_return;
    QHash<qint64, qint64> counts;
    for (const Product& product : page->items) {
        // Products without a category belong to no row and are skipped.
        if (product.productCategoryId)
            ++counts[*product.productCategoryId];
    }
    m_counts = std::move(counts);
    rebuild();
}

// ---- folding ----

void CategoriesPageState::toggle(qint64 id)
{
    const std::optional<ProductCategory> category = find(id);
    // An unknown id or a leaf is ignored, so that the collapsed set gains parents only;
    // toggleAll() relies on whether that set is empty.
    if (!category || category->children.isEmpty())
        return;
    // remove() returns true when the id was there, which opens the category; otherwise it is
    // inserted and the category folds.
    if (!m_collapsed.remove(id))
        m_collapsed.insert(id);
    rebuild();
}

void CategoriesPageState::toggleAll()
{
    // A single folded category is enough for this to open everything; all parents are folded when
    // none is yet.
    if (m_collapsed.isEmpty())
        ProductCategoriesPage::collectParents(m_categories, m_collapsed);
    else
        m_collapsed.clear();
    rebuild();
}

// ---- form ----

QVariantList CategoriesPageState::parentOptions(qint64 editedId) const
{
    QVariantList options { QVariantMap { { u"value"_s, 0 }, { u"label"_s, zvTr(u"— Aucune (racine) —"_s) } } };
    for (const ProductCategory& category : flat(m_categories)) {
        if (category.id != editedId)
            options.append(QVariantMap { { u"value"_s, category.id }, { u"label"_s, category.name } });
    }
    return options;
}

// Checks the form's entries and shapes them into the map that editTask() expects back from the
// dialog. A blank name gives a warning and null instead. A root parent and an empty description
// are left out of the map.
QVariant CategoriesPageState::formResult(const QString& name, qint64 parentId, const QString& color, const QString& description) const
{
    const QString trimmedName = name.trimmed();
    if (trimmedName.isEmpty()) {
        toast(zvTr(u"Le nom de la catégorie est obligatoire."_s), ZvToasts::Warning);
        return QVariant::fromValue(nullptr);
    }
    QVariantMap body { { u"name"_s, trimmedName }, { u"color"_s, color } };
    if (parentId > 0)
        body.insert(u"parent_id"_s, parentId);
    const QString trimmedDescription = description.trimmed();
    if (!trimmedDescription.isEmpty())
        body.insert(u"description"_s, trimmedDescription);
    return body;
}

void CategoriesPageState::edit(qint64 categoryId, qint64 parentId)
{
    editTask(categoryId, parentId);
}

QCoro::Task<> CategoriesPageState::editTask(qint64 categoryId, qint64 parentId)
{
    const Guard alive = guard();
    const std::optional<ProductCategory> edited = categoryId > 0 ? find(categoryId) : std::nullopt;
    // An id that is no longer in the tree opens nothing; going on would show the creation form
    // instead.
    if (categoryId > 0 && !edited)
        co_return;
    // A parent given by the caller wins over the category's own: (0, 5) opens a new category under
    // 5, (7, 0) opens category 7 with the parent it has.
    const qint64 initialParent = parentId > 0 ? parentId : (edited ? edited->parentId.value_or(0) : 0);

    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Catalog/ProductCategoriesForm.qml"_s);
    options.title = edited ? u"Modifier la catégorie"_s : u"Nouvelle catégorie"_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF07B));
    options.size = ZvModalSize::Md;
    options.properties = {
        { u"pageState"_s, QVariant::fromValue(this) },
        { u"editedId"_s, edited ? edited->id : 0 },
        { u"initialName"_s, edited ? edited->name : QString() },
        { u"initialDescription"_s, edited ? edited->description.value_or(QString()) : QString() },
        { u"initialParent"_s, initialParent },
        { u"initialColor"_s, edited && edited->color ? *edited->color : u"#6366F1"_s },
    };
    const QVariant result = co_await modal(options);
    // An invalid or null result means there is nothing to save. The page and its repositories are
    // checked again because the dialog can stay open for long.
    if (!alive || !result.isValid() || result.isNull() || !repos())
        co_return;
    QJsonObject body = QJsonObject::fromVariantMap(result.toMap());
    // The form leaves a root parent out; an update without the key would keep the old parent, so it says null.
    if (edited && !body.contains("parent_id"_L1))
        body.insert(u"parent_id"_s, QJsonValue::Null);

    Repositories* repositories = repos();
    // Plain values are taken out so that the request below copies what it needs and does not go
    // through the page.
    const std::optional<qint64> editedId = edited ? std::optional<qint64>(edited->id) : std::nullopt;
    const std::optional<ApiAck> ack = co_await act(
        [=] { return editedId ? repositories->products.updateCategory(QString::number(*editedId), body) : repositories->products.createCategory(body); },
        zvTr(u"Enregistrement refusé."_s), { .success = edited ? zvTr(u"Catégorie mise à jour."_s) : zvTr(u"Catégorie créée."_s) });
    // The tree is read again after an acknowledged save; without one the rows stay as they were.
    if (ack)
        co_await load();
}

// ---- deletion ----

void CategoriesPageState::remove(qint64 id)
{
    removeTask(id);
}

QCoro::Task<> CategoriesPageState::removeTask(qint64 id)
{
    const Guard alive = guard();
    const std::optional<ProductCategory> category = find(id);
    if (!category)
        co_return;
    // The count covers the subcategories too. An unknown count is passed as 0, so the question
    // then leaves out the sentence about products.
    const bool confirmed = co_await confirm(deleteQuestion(*category, countOf(*category, m_counts).value_or(0)));
    if (!alive || !confirmed || !repos())
        co_return;
    // A refusal inside a 200 answer is not a deletion: say so rather than announce a success.
    Repositories* repositories = repos();
    const std::optional<ApiAck> ack = co_await act([=] { return repositories->products.deleteCategory(QString::number(id)); }, zvTr(u"Suppression refusée."_s),
        { .success = zvTr(u"Catégorie supprimée."_s) });
    if (ack)
        co_await load();
}

void CategoriesPageState::back()
{
    go(u"/products"_s);
}

#include "moc_categories_page_state.cpp"
