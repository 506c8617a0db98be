/*
 * Supplies the supplier-specific rules of a generic party list: how a page is fetched, which rows
 * match, how they are ordered, and the texts of a deletion. The base class calls these hooks and
 * owns the loaded rows, the search, the filters and the selection. Tabs and filters are applied
 * here to rows in memory, while a search text is also sent to the backend with the page request.
 * Selections and exports work with indices into rows(), so an index is valid only for the rows it
 * was taken from.
 */
#include "suppliers_list_state.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/repositories/every_page.h"
#include "data/repositories/repositories.h"
#include "features/customers/shared/party_export.h"
#include "features/customers/shared/party_io/party_io.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {
namespace SuppliersList {

const QString kSort = u"sort"_s;

// Makes an absent value and an empty one look the same to the search, the sorting and the filters
// below.
QString text(const std::optional<QString>& value)
{
    return value.value_or(QString());
}

} // namespace SuppliersList
} // namespace

SuppliersListPageState::SuppliersListPageState(QObject* parent)
    : Rules(u"/suppliers"_s, TaggableType::supplier, parent)
{
}

void SuppliersListPageState::setTab(const QString& tab)
{
    // These names must stay the same as the ones matches tests; "all" has no test there and so
    // lets every row through.
    switchMode(m_tab, tab, { "all"_L1, "active"_L1, "archived"_L1 });
}

ListFilterMap SuppliersListPageState::defaultFilters() const
{
    // The sort order lives in the same map as the filters. narrowed does not look at this key, so
    // the default order alone does not make the list count as narrowed.
    return ListFilterMap { { SuppliersList::kSort, { u"company_asc"_s } } };
}

QList<FilterSection> SuppliersListPageState::constantSections()
{
    // Built at the first call and shared by later ones. The status section comes first, then the
    // common ones.
    static const QList<FilterSection> sections = [] {
        QList<FilterSection> out { statusSection(u"Archivé"_s) };
        out.append(commonSections());
        return out;
    }();
    return sections;
}

bool SuppliersListPageState::narrowed() const
{
    if (!search().isEmpty())
        return true;
    // The tab, the sort and the tags are not in this list and so do not count as narrowing.
    for (const char* key : { "status", "country", "vat", "peppol", "created" }) {
        if (!filters().value(QLatin1StringView(key)).isEmpty())
            return true;
    }
    return false;
}

bool SuppliersListPageState::hasPeppol(const Supplier& supplier)
{
    // Looks at the identifier alone; the scheme plays no part in the filter or in the row's mark.
    return !SuppliersList::text(supplier.peppolIdentifier).isEmpty();
}

bool SuppliersListPageState::allSelectedActive() const
{
    const QList<int> indices = selectedIndices();
    // The test for an empty selection is needed because all_of is true for an empty range, which
    // would report "all active" with nothing selected.
    return !indices.isEmpty() && std::all_of(indices.cbegin(), indices.cend(), [this](int index) { return !rows().at(index).isArchived; });
}

bool SuppliersListPageState::allSelectedArchived() const
{
    const QList<int> indices = selectedIndices();
    return !indices.isEmpty() && std::all_of(indices.cbegin(), indices.cend(), [this](int index) { return rows().at(index).isArchived; });
}

QCoro::Task<Paginated<Supplier>> SuppliersListPageState::listPage(Repositories* repositories, QString search, qint64 page)
{
    SupplierListOptions options;
    // An empty search and the first page are left out of the request, so a plain first load sends
    // only the page size.
    if (!search.isEmpty())
        options.search = search;
    // The largest page the backend grants: the fewest answers to wait for.
    options.perPage = kLargestPage;
    if (page > 1)
        options.page = page;
    return repositories->suppliers.list(options);
}

// ---- match and sort ----

bool SuppliersListPageState::matches(const Supplier& row, const QString& query, const ListFilterMap& filters) const
{
    using SuppliersList::text;
    if (m_tab == "active"_L1 && row.isArchived)
        return false;
    if (m_tab == "archived"_L1 && !row.isArchived)
        return false;
    if (!query.isEmpty()) {
        // Only the row's text is lower-cased, so the query must arrive in lower case. The spaces
        // between fields keep the end of one and the start of the next from forming a word: a
        // phone ending in 12 before a code 34 does not match "1234".
        const QString haystack = QStringList { row.displayName, row.company, text(row.email), text(row.phone), text(row.supplierCode), text(row.vatNumber),
            text(row.contactPersonne), text(row.city) }
                                     .join(u' ')
                                     .toLower();
        if (!haystack.contains(query))
            return false;
    }
    // Gives a null pointer both for a missing key and for an empty list, so each test below runs
    // only when its filter holds a value. The pointer refers into the caller's map and is used
    // only during this call.
    const auto set = [&filters](const char* key) -> const QStringList* {
        const auto found = filters.constFind(QLatin1StringView(key));
        return found == filters.cend() || found->isEmpty() ? nullptr : &*found;
    };
    // The chosen values are alternatives here: with both "active" and "archived" chosen, every row
    // passes.
    if (const QStringList* status = set("status"); status && !status->contains(row.isArchived ? u"archived"_s : u"active"_s))
        return false;
    // Ids are compared as decimal text, 21 as "21". A row without a country fails as soon as a
    // country is chosen.
    if (const QStringList* country = set("country"); country && (!row.countryId || !country->contains(QString::number(*row.countryId))))
        return false;
    if (const QStringList* vat = set("vat")) {
        // Trimmed, so a number made only of spaces counts as "without".
        const bool hasVat = !text(row.vatNumber).trimmed().isEmpty();
        if ((vat->contains(u"with"_s) && !hasVat) || (vat->contains(u"without"_s) && hasVat))
            return false;
    }
    if (const QStringList* peppol = set("peppol")) {
        const bool reachable = hasPeppol(row);
        if ((peppol->contains(u"yes"_s) && !reachable) || (peppol->contains(u"no"_s) && reachable))
            return false;
    }
    // Tags can be tested only with a tag repository; without one this filter is passed over.
    if (set("tags") && tagsRepo() && !tagFilterMatches(*tagsRepo(), TaggableType::supplier, row.id, ListFilters::toFilterValues(filters), row.raw))
        return false;
    if (const QStringList* created = set("created"); created && row.createdAt) {
        QList<qint64> notBefore;
        QList<qint64> notAfter;
        readCreatedBounds(*created, notBefore, notAfter);
        const qint64 at = row.createdAt->toMSecsSinceEpoch();
        // Bounds are inclusive and in milliseconds, and every one must hold: with a start of 1000
        // and an end of 2000, rows at 1000 and 2000 stay and one at 2001 goes. A row without a
        // creation date is not tested at all.
        if (std::any_of(notBefore.cbegin(), notBefore.cend(), [at](qint64 start) { return at < start; })
            || std::any_of(notAfter.cbegin(), notAfter.cend(), [at](qint64 end) { return at > end; }))
            return false;
    }
    return true;
}

int SuppliersListPageState::compare(const Supplier& a, const Supplier& b, const ZvSort& sort) const
{
    using SuppliersList::text;
    // Stays 0 for an unknown sort key, which makes all rows equal.
    int order = 0;
    if (sort.key == "company"_L1) {
        // Names are compared without regard to case, while code, e-mail and phone are compared as
        // stored. An absent one of these counts as empty and so comes first in ascending order.
        order = a.displayName.toLower().compare(b.displayName.toLower());
    } else if (sort.key == "code"_L1) {
        order = text(a.supplierCode).compare(text(b.supplierCode));
    } else if (sort.key == "email"_L1) {
        order = text(a.email).compare(text(b.email));
    } else if (sort.key == "phone"_L1) {
        order = text(a.phone).compare(text(b.phone));
    } else if (sort.key == "created_at"_L1) {
        // absentCreation stands in for a missing date, so that rows without one still have a fixed
        // place in the order.
        const QDateTime left = a.createdAt.value_or(absentCreation());
        const QDateTime right = b.createdAt.value_or(absentCreation());
        order = left < right ? -1 : right < left ? 1 : 0;
    }
    // Descending order is the negated result, so equal rows stay equal in both directions.
    return sort.ascending ? order : -order;
}

// ---- navigation ----

void SuppliersListPageState::createPurchase(qint64 id)
{
    go(u"/documents/purchases/create?supplier_id=%1"_s.arg(id));
}

// ---- export ----

QString SuppliersListPageState::rowExportName(const Supplier& supplier)
{
    // The code is trimmed first, so one made only of spaces falls back to the id: code " F12 "
    // gives "fournisseur_F12.csv", and no code with id 42 gives "fournisseur_42.csv".
    const QString code = SuppliersList::text(supplier.supplierCode).trimmed();
    return u"fournisseur_%1.csv"_s.arg(code.isEmpty() ? QString::number(supplier.id) : code);
}

void SuppliersListPageState::exportCsvAll()
{
    exportTask(u"csv"_s, std::nullopt);
}

void SuppliersListPageState::exportXlsxAll()
{
    exportTask(u"xlsx"_s, std::nullopt);
}

void SuppliersListPageState::exportSelection()
{
    // Passes a list even when nothing is selected. An empty list exports no rows, whereas nullopt
    // would mean all the filtered ones.
    exportTask(u"xlsx"_s, selectedIndices());
}

void SuppliersListPageState::exportRowCsv(qint64 id)
{
    // The index is negative when no loaded row has this id; nothing is exported then.
    const int index = indexOfId(id);
    if (index >= 0)
        exportTask(u"csv"_s, QList<int> { index }, rowExportName(rows().at(index)));
}

QCoro::Task<> SuppliersListPageState::exportTask(QString format, std::optional<QList<int>> indices, std::optional<QString> fileName)
{
    QList<QVariantList> cells;
    // All cells are built before the first co_await, so a reload of the rows during the export
    // cannot change what is written. Each row's cells must be in the same order as
    // supplierExportHeadings.
    for (int index : indices ? *indices : filteredIndices())
        cells.append(PartyIo::supplierExportRow(rows().at(index)));
    // The headings stay French in every language, like the import's recognition of them.
    co_await PartyExport::exportPartyRows(ioContext(), fileName, format, PartyIo::supplierExportHeadings(), PartyKind::supplier, cells);
}

void SuppliersListPageState::downloadTemplate(const QString& format)
{
    // Any format other than "xlsx" gives the CSV template.
    PartyExport::downloadPartyTemplate(ioContext(), PartyKind::supplier, format == "xlsx"_L1 ? u"xlsx"_s : u"csv"_s);
}

void SuppliersListPageState::importFile()
{
    importTask();
}

QCoro::Task<> SuppliersListPageState::importTask()
{
    // Hands over all loaded rows, not just the filtered ones.
    return importParties(PartyKind::supplier, {}, rows());
}

// ---- deletion ----

QCoro::Task<ApiAck> SuppliersListPageState::removeOnBackend(Repositories* repositories, qint64 id)
{
    return repositories->suppliers.remove(id);
}

SuppliersListPageState::DeletionTexts SuppliersListPageState::deletionTexts(qsizetype chosen) const
{
    DeletionTexts texts;
    texts.confirmTitle = u"Confirmer la suppression"_s;
    texts.confirmMessage = u"Êtes-vous sûr de vouloir supprimer ce fournisseur ?"_s;
    texts.deleted = zvTr(u"Fournisseur supprimé avec succès."_s);
    texts.noneSelected = zvTr(u"Veuillez sélectionner au moins un fournisseur."_s);
    texts.noneSelectedType = ZvToasts::Error;
    texts.bulkTitle = u"Confirmer la suppression multiple"_s;
    texts.bulkMessage = u"Êtes-vous sûr de vouloir supprimer les fournisseurs sélectionnés ? ({rowsCount})"_s;
    // The key must be spelled like the {rowsCount} placeholder in bulkMessage, or the number has
    // nowhere to go.
    texts.bulkValues = { { u"rowsCount"_s, chosen } };
    return texts;
}

void SuppliersListPageState::bulkDeleted(int deleted, int chosen)
{
    // The toast counts what was really deleted and turns into a warning when some failed: 3 of 5
    // chosen shows 3 as a warning.
    toast(zvTr(u"{n} fournisseurs supprimés avec succès."_s, { { u"n"_s, deleted } }), deleted == chosen ? ZvToasts::Success : ZvToasts::Warning);
}

#include "moc_suppliers_list_state.cpp"
