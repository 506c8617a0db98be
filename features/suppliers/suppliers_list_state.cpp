#include "suppliers_list_state.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "features/customers/shared/party_export.h"
#include "features/customers/shared/party_import_modal/party_import_body_state.h"
#include "features/customers/shared/party_io/party_io.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {
namespace SuppliersList {

// The backend's list is read page after page up to this many pages (a guard against an answer that never ends).
constexpr int maxPages = 500;

const QString kSort = u"sort"_s;

FilterOption option(const QString& value, const QString& label)
{
    FilterOption out;
    out.value = value;
    out.label = label;
    return out;
}

FilterSection section(const QString& key, const QString& title, char32_t icon, FilterSectionType type, FilterColor colors, QList<FilterOption> options)
{
    FilterSection out;
    out.key = key;
    out.title = title;
    out.icon = icon;
    out.type = type;
    out.multiple = type == FilterSectionType::checkbox;
    out.colors = colors;
    out.options = std::move(options);
    return out;
}

QString text(const std::optional<QString>& value)
{
    return value.value_or(QString());
}

/** A bound typed in the "created" section: a year-month-day date (its local midnight), else an ISO date-time. */
std::optional<QDateTime> readBound(const QString& value)
{
    const QString trimmed = value.trimmed();
    const QDate date = QDate::fromString(trimmed, Qt::ISODate);
    if (date.isValid() && trimmed.size() == 10)
        return date.startOfDay();
    QDateTime moment = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (!moment.isValid())
        return std::nullopt;
    return moment;
}

const QDateTime& absentCreation()
{
    static const QDateTime absent(QDate(2000, 1, 1), QTime(0, 0));
    return absent;
}

} // namespace SuppliersList
} // namespace

SuppliersListPageState::SuppliersListPageState(QObject* parent)
    : ListPageRows<Supplier>(parent)
    , m_tags(std::make_unique<TagsAwareState>())
{
    m_tags->setTaggableType(TaggableType::supplier);
    connect(m_tags.get(), &TagsAwareState::changed, this, [this] { rebuild(); });
}

SuppliersListPageState::~SuppliersListPageState()
{
    m_tags->setActive(false);
}

void SuppliersListPageState::setRepositoriesHolder(RepositoriesHolder* holder)
{
    if (holder == m_holder)
        return;
    m_holder = holder;
    setRepositories(holder ? &holder->repositories() : nullptr);
    Q_EMIT repositoriesChanged();
}

void SuppliersListPageState::setRepositories(Repositories* repositories)
{
    m_repositories = repositories;
    m_tags->setRepository(repositories ? &repositories->tags : nullptr);
}

void SuppliersListPageState::setTab(const QString& tab)
{
    if (tab == m_tab || (tab != "all"_L1 && tab != "active"_L1 && tab != "archived"_L1))
        return;
    m_tab = tab;
    setPage(1);
    rebuild();
}

ListFilterMap SuppliersListPageState::defaultFilters() const
{
    return ListFilterMap { { SuppliersList::kSort, { u"company_asc"_s } } };
}

QList<FilterSection> SuppliersListPageState::constantSections()
{
    using namespace SuppliersList;
    static const QList<FilterSection> sections {
        section(u"status"_s, u"Statut"_s, 0xF058, FilterSectionType::checkbox, { QColor(0xDCFCE7), QColor(0x166534), QColor(0xBBF7D0), QColor(0x22C55E) },
            { option(u"active"_s, u"Actif"_s), option(u"archived"_s, u"Archivé"_s) }),
        section(u"country"_s, u"Pays"_s, 0xF0AC, FilterSectionType::checkbox, { QColor(0xFEF3C7), QColor(0x92400E), QColor(0xFDE68A), QColor(0xF59E0B) }, {}),
        section(u"vat"_s, u"Numéro de TVA"_s, 0xF570, FilterSectionType::radio, { QColor(0xE0E7FF), QColor(0x3730A3), QColor(0xC7D2FE), QColor(0x6366F1) },
            { option(u"with"_s, u"Avec numéro de TVA"_s), option(u"without"_s, u"Sans numéro de TVA"_s) }),
        section(u"peppol"_s, u"Peppol"_s, 0xF1D8, FilterSectionType::radio, { QColor(0xCCFBF1), QColor(0x115E59), QColor(0x99F6E4), QColor(0x14B8A6) },
            { option(u"yes"_s, u"Identifiant Peppol trouvé"_s), option(u"no"_s, u"Sans identifiant Peppol"_s) }),
        [] {
            FilterSection created = section(u"created"_s, u"Date de création"_s, 0xF133, FilterSectionType::range,
                { QColor(0xFCE7F3), QColor(0x9D174D), QColor(0xFBCFE8), QColor(0xEC4899) }, {});
            created.unit = QString();
            created.minLabel = u"Créé à partir du (AAAA-MM-JJ)"_s;
            created.maxLabel = u"Créé jusqu'au (AAAA-MM-JJ)"_s;
            return created;
        }(),
        section(u"sort"_s, u"Trier par"_s, 0xF160, FilterSectionType::radio, { QColor(0xF1F5F9), QColor(0x334155), QColor(0xE2E8F0), QColor(0x64748B) },
            { option(u"company_asc"_s, u"Entreprise (A-Z)"_s), option(u"company_desc"_s, u"Entreprise (Z-A)"_s),
                option(u"created_at_desc"_s, u"Plus récents"_s), option(u"created_at_asc"_s, u"Plus anciens"_s) }),
    };
    return sections;
}

QList<FilterSection> SuppliersListPageState::sectionsWithCountries() const
{
    QList<Country> countries;
    QHash<qint64, qsizetype> positions;
    QHash<qint64, int> counts;
    for (const Supplier& row : rows()) {
        if (row.countryId)
            ++counts[*row.countryId];
        if (!row.country)
            continue;
        const auto found = positions.constFind(row.country->id);
        if (found != positions.cend()) {
            countries[*found] = *row.country;
        } else {
            positions.insert(row.country->id, countries.size());
            countries.append(*row.country);
        }
    }
    std::stable_sort(countries.begin(), countries.end(), [](const Country& a, const Country& b) { return a.name < b.name; });
    QList<FilterSection> sections = constantSections();
    for (FilterSection& section : sections) {
        if (section.key != "country"_L1)
            continue;
        for (const Country& country : std::as_const(countries)) {
            FilterOption option;
            option.value = QString::number(country.id);
            option.label = country.name;
            option.count = counts.value(country.id);
            section.options.append(option);
        }
    }
    if (m_tags->tagsRepo()) {
        QList<QList<Tag>> rowTags;
        rowTags.reserve(rows().size());
        for (const Supplier& row : rows())
            rowTags.append(tagsOf(row));
        sections.append(tagFilterSection(*m_tags->tagsRepo(), rowTags));
    }
    return sections;
}

QList<FilterSection> SuppliersListPageState::chipSections() const
{
    QList<FilterSection> sections = constantSections();
    if (m_tags->tagsRepo())
        sections.append(tagFilterSection(*m_tags->tagsRepo()));
    return sections;
}

QList<FilterTag> SuppliersListPageState::currentFilterTags() const
{
    return filterTags(chipSections(), filters());
}

QVariantList SuppliersListPageState::dialogSections() const
{
    return ListFilters::sectionsToVariant(sectionsWithCountries());
}

QVariantList SuppliersListPageState::filterTagList() const
{
    QVariantList out;
    for (const FilterTag& tag : currentFilterTags())
        out.append(QVariant::fromValue(tag));
    return out;
}

bool SuppliersListPageState::narrowed() const
{
    if (!search().isEmpty())
        return true;
    for (const char* key : { "status", "country", "vat", "peppol", "created" }) {
        if (!filters().value(QLatin1StringView(key)).isEmpty())
            return true;
    }
    return false;
}

bool SuppliersListPageState::hasPeppol(const Supplier& supplier)
{
    return !SuppliersList::text(supplier.peppolIdentifier).isEmpty();
}

QList<Tag> SuppliersListPageState::tagsOf(const Supplier& supplier) const
{
    if (!m_tags->tagsRepo())
        return {};
    return m_tags->tagsRepo()->tagsOf(TaggableType::supplier, supplier.id, supplier.raw);
}

QVariantList SuppliersListPageState::tagsOfId(qint64 id) const
{
    QVariantList out;
    const int index = indexOfId(id);
    if (index < 0)
        return out;
    for (const Tag& tag : tagsOf(rows().at(index)))
        out.append(QVariant::fromValue(tag));
    return out;
}

bool SuppliersListPageState::pageHasTags() const
{
    const QList<int> indices = pageIndices();
    return std::any_of(indices.cbegin(), indices.cend(), [this](int index) { return !tagsOf(rows().at(index)).isEmpty(); });
}

bool SuppliersListPageState::allSelectedActive() const
{
    const QList<int> indices = selectedIndices();
    return !indices.isEmpty() && std::all_of(indices.cbegin(), indices.cend(), [this](int index) { return !rows().at(index).isArchived; });
}

bool SuppliersListPageState::allSelectedArchived() const
{
    const QList<int> indices = selectedIndices();
    return !indices.isEmpty() && std::all_of(indices.cbegin(), indices.cend(), [this](int index) { return rows().at(index).isArchived; });
}

QVariantList SuppliersListPageState::pageRowList() const
{
    QVariantList out;
    for (int index : pageIndices())
        out.append(QVariant::fromValue(rows().at(index)));
    return out;
}

int SuppliersListPageState::indexOfId(qint64 id) const
{
    const QList<Supplier>& all = rows();
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).id == id)
            return i;
    }
    return -1;
}

void SuppliersListPageState::ensurePageTags()
{
    QVariantList ids;
    for (int index : pageIndices())
        ids.append(rows().at(index).id);
    m_tags->ensureTags(ids);
}

// ---- load ----

void SuppliersListPageState::preloadTags()
{
    if (!m_repositories)
        return;
    [](QPointer<SuppliersListPageState> self, TagsRepository* tags) -> QCoro::Task<> {
        try {
            co_await tags->all();
        } catch (...) {
            co_return; // the tags stay unknown; the list does not wait for them
        }
        if (self)
            self->rebuild();
    }(this, &m_repositories->tags);
}

QCoro::Task<QList<Supplier>> SuppliersListPageState::fetch(QString search)
{
    QPointer<SuppliersListPageState> self(this);
    Repositories* repositories = m_repositories;
    if (!repositories)
        throw std::runtime_error("no repositories");
    preloadTags();
    // Every page of the backend's list: the search, the filters, the selection and the exports then see every supplier.
    QList<Supplier> all;
    for (qint64 page = 1; page <= SuppliersList::maxPages; ++page) {
        SupplierListOptions options;
        if (!search.isEmpty())
            options.search = search;
        if (page > 1)
            options.page = page;
        Paginated<Supplier> answer = co_await repositories->suppliers.list(options);
        if (!self)
            co_return all;
        all.append(std::move(answer.items));
        if (answer.raw.isEmpty() || page >= answer.lastPage || answer.items.isEmpty())
            break;
    }
    co_return all;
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
        const QString haystack = QStringList { row.displayName, row.company, text(row.email), text(row.phone), text(row.supplierCode), text(row.vatNumber),
            text(row.contactPersonne), text(row.city) }
                                     .join(u' ')
                                     .toLower();
        if (!haystack.contains(query))
            return false;
    }
    const auto set = [&filters](const char* key) -> const QStringList* {
        const auto found = filters.constFind(QLatin1StringView(key));
        return found == filters.cend() || found->isEmpty() ? nullptr : &*found;
    };
    if (const QStringList* status = set("status"); status && !status->contains(row.isArchived ? u"archived"_s : u"active"_s))
        return false;
    if (const QStringList* country = set("country"); country && (!row.countryId || !country->contains(QString::number(*row.countryId))))
        return false;
    if (const QStringList* vat = set("vat")) {
        const bool hasVat = !text(row.vatNumber).trimmed().isEmpty();
        if ((vat->contains(u"with"_s) && !hasVat) || (vat->contains(u"without"_s) && hasVat))
            return false;
    }
    if (const QStringList* peppol = set("peppol")) {
        const bool reachable = hasPeppol(row);
        if ((peppol->contains(u"yes"_s) && !reachable) || (peppol->contains(u"no"_s) && reachable))
            return false;
    }
    if (set("tags") && m_tags->tagsRepo()
        && !tagFilterMatches(*m_tags->tagsRepo(), TaggableType::supplier, row.id, ListFilters::toFilterValues(filters), row.raw))
        return false;
    if (const QStringList* created = set("created"); created && row.createdAt) {
        for (const QString& value : *created) {
            const QStringList parts = value.split(u':');
            if (parts.size() != 2)
                continue;
            const std::optional<QDateTime> bound = SuppliersList::readBound(parts.at(1));
            if (!bound)
                continue;
            if (parts.at(0) == "min"_L1 && *row.createdAt < *bound)
                return false;
            if (parts.at(0) == "max"_L1 && *row.createdAt > bound->addSecs(24 * 3600))
                return false;
        }
    }
    return true;
}

int SuppliersListPageState::compare(const Supplier& a, const Supplier& b, const ZvSort& sort) const
{
    using SuppliersList::text;
    int order = 0;
    if (sort.key == "company"_L1) {
        order = a.displayName.toLower().compare(b.displayName.toLower());
    } else if (sort.key == "code"_L1) {
        order = text(a.supplierCode).compare(text(b.supplierCode));
    } else if (sort.key == "email"_L1) {
        order = text(a.email).compare(text(b.email));
    } else if (sort.key == "phone"_L1) {
        order = text(a.phone).compare(text(b.phone));
    } else if (sort.key == "created_at"_L1) {
        const QDateTime left = a.createdAt.value_or(SuppliersList::absentCreation());
        const QDateTime right = b.createdAt.value_or(SuppliersList::absentCreation());
        order = left < right ? -1 : right < left ? 1 : 0;
    }
    return sort.ascending ? order : -order;
}

// ---- navigation and selection ----

void SuppliersListPageState::open(qint64 id)
{
    Q_EMIT navigationRequested(u"/suppliers/%1"_s.arg(id));
}

void SuppliersListPageState::edit(qint64 id)
{
    Q_EMIT navigationRequested(u"/suppliers/%1/edit"_s.arg(id));
}

void SuppliersListPageState::create()
{
    Q_EMIT navigationRequested(u"/suppliers/create"_s);
}

void SuppliersListPageState::createPurchase(qint64 id)
{
    Q_EMIT navigationRequested(u"/documents/purchases/create?supplier_id=%1"_s.arg(id));
}

void SuppliersListPageState::selectActive()
{
    selectWhereRow([](const Supplier& row) { return !row.isArchived; });
}

void SuppliersListPageState::selectArchived()
{
    selectWhereRow([](const Supplier& row) { return row.isArchived; });
}

// ---- export ----

QString SuppliersListPageState::rowExportName(const Supplier& supplier)
{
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
    exportTask(u"xlsx"_s, selectedIndices());
}

void SuppliersListPageState::exportRowCsv(qint64 id)
{
    const int index = indexOfId(id);
    if (index >= 0)
        exportTask(u"csv"_s, QList<int> { index }, rowExportName(rows().at(index)));
}

QCoro::Task<> SuppliersListPageState::exportTask(QString format, std::optional<QList<int>> indices, std::optional<QString> fileName)
{
    QList<QVariantList> cells;
    for (int index : indices ? *indices : filteredIndices())
        cells.append(PartyIo::supplierExportRow(rows().at(index)));
    // The headings stay French in every language, like the import's recognition of them.
    co_await PartyExport::exportPartyRows(
        PartyIoContext { saveDialog(), this }, fileName, format, PartyIo::supplierExportHeadings(), PartyKind::supplier, cells);
}

void SuppliersListPageState::downloadTemplate(const QString& format)
{
    PartyExport::downloadPartyTemplate(PartyIoContext { saveDialog(), this }, PartyKind::supplier, format == "xlsx"_L1 ? u"xlsx"_s : u"csv"_s);
}

void SuppliersListPageState::importFile()
{
    importTask();
}

QCoro::Task<> SuppliersListPageState::importTask()
{
    QPointer<SuppliersListPageState> self(this);
    if (!m_repositories)
        co_return;
    const std::optional<bool> imported
        = co_await showPartyImportModal(PartyImportContext { m_repositories, session(), saveDialog(), m_openDialog, this }, PartyKind::supplier, {}, rows());
    if (self && imported == true)
        co_await reloadTask();
}

// ---- filters ----

void SuppliersListPageState::openFilters()
{
    openFiltersTask();
}

QCoro::Task<> SuppliersListPageState::openFiltersTask()
{
    QPointer<SuppliersListPageState> self(this);
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Customers/FilterDialogBody.qml"_s);
    options.title = zvTr(u"Filtres avancés"_s);
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF0B0));
    options.size = ZvModalSize::Lg;
    options.scrollable = false;
    options.padding = QMarginsF();
    options.properties = {
        { u"sections"_s, dialogSections() },
        { u"initialFilters"_s, ListFilters::toVariant(ListFilters::copyFilters(filters())) },
        { u"defaultFilters"_s, ListFilters::toVariant(defaultFilters()) },
    };
    const QVariant result = co_await showZvModal(options);
    if (!self || !result.isValid() || result.isNull())
        co_return;
    applyFilters(result.toMap());
}

// ---- deletion ----

void SuppliersListPageState::remove(qint64 id)
{
    removeTask(id);
}

QCoro::Task<> SuppliersListPageState::removeTask(qint64 id)
{
    QPointer<SuppliersListPageState> self(this);
    ZvConfirmOptions confirm;
    confirm.title = zvTr(u"Confirmer la suppression"_s);
    confirm.message = zvTr(u"Êtes-vous sûr de vouloir supprimer ce fournisseur ?"_s);
    confirm.confirmLabel = zvTr(u"Supprimer"_s);
    confirm.cancelLabel = zvTr(u"Annuler"_s);
    confirm.danger = true;
    const std::optional<bool> answer = co_await showZvConfirm(confirm);
    if (!self || answer != true || !m_repositories)
        co_return;
    std::exception_ptr failure;
    try {
        const ApiAck ack = co_await m_repositories->suppliers.remove(id);
        // A refusal in a 200 answer (a supplier that documents name) is a failure, not a deletion.
        if (!ack.success)
            throw ApiException(200, ack.message);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        co_await handleError(failure, zvTr(u"Une erreur inconnue est survenue."_s));
        co_return;
    }
    QList<Supplier> kept = rows();
    kept.removeIf([id](const Supplier& row) { return row.id == id; });
    setRowSelected(id, false);
    setRows(std::move(kept));
    toast(zvTr(u"Fournisseur supprimé avec succès."_s), ZvToasts::Success);
}

void SuppliersListPageState::deleteSelected()
{
    deleteSelectedTask();
}

QCoro::Task<> SuppliersListPageState::deleteSelectedTask()
{
    QPointer<SuppliersListPageState> self(this);
    const QList<Supplier> chosen = selectedRows();
    if (chosen.isEmpty()) {
        toast(zvTr(u"Veuillez sélectionner au moins un fournisseur."_s), ZvToasts::Error);
        co_return;
    }
    ZvConfirmOptions confirm;
    confirm.title = zvTr(u"Confirmer la suppression multiple"_s);
    confirm.message = zvTr(u"Êtes-vous sûr de vouloir supprimer les fournisseurs sélectionnés ? ({rowsCount})"_s, { { u"rowsCount"_s, chosen.size() } });
    confirm.confirmLabel = zvTr(u"Supprimer"_s);
    confirm.cancelLabel = zvTr(u"Annuler"_s);
    confirm.danger = true;
    const std::optional<bool> answer = co_await showZvConfirm(confirm);
    if (!self || answer != true || !m_repositories)
        co_return;
    Repositories* repositories = m_repositories;
    QList<int> positions;
    for (int i = 0; i < chosen.size(); ++i)
        positions.append(i);
    const int deleted = co_await deleteSequentially(positions, [repositories, chosen](int position) -> QCoro::Task<> {
        const ApiAck ack = co_await repositories->suppliers.remove(chosen.at(position).id);
        if (!ack.success)
            throw ApiException(200, ack.message);
    });
    if (!self)
        co_return;
    toast(zvTr(u"{n} fournisseurs supprimés avec succès."_s, { { u"n"_s, deleted } }), deleted == chosen.size() ? ZvToasts::Success : ZvToasts::Warning);
    clearSelection();
    co_await reloadTask();
}
