#include "party_list_state.h"

#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "features/customers/shared/party_import_modal/party_import_body_state.h"
#include "ui/components/overlays/zv_toasts.h"

using namespace Qt::StringLiterals;

PartyListPageState::PartyListPageState(TaggableType taggable, QString route, QObject* parent)
    : TaggedListPageState(taggable, false, parent)
    , m_route(std::move(route))
{
}

// ---- sections and chips ----

FilterSection PartyListPageState::statusSection(const QString& archivedLabel)
{
    using namespace ListFilters;
    return section(u"status"_s, u"Statut"_s, 0xF058, FilterSectionType::checkbox, { QColor(0xDCFCE7), QColor(0x166534), QColor(0xBBF7D0), QColor(0x22C55E) },
        { option(u"active"_s, u"Actif"_s), option(u"archived"_s, archivedLabel) });
}

QList<FilterSection> PartyListPageState::commonSections()
{
    using namespace ListFilters;
    FilterSection created = section(
        u"created"_s, u"Date de création"_s, 0xF133, FilterSectionType::range, { QColor(0xFCE7F3), QColor(0x9D174D), QColor(0xFBCFE8), QColor(0xEC4899) });
    created.unit = QString();
    created.minLabel = u"Créé à partir du (AAAA-MM-JJ)"_s;
    created.maxLabel = u"Créé jusqu'au (AAAA-MM-JJ)"_s;
    return {
        section(u"country"_s, u"Pays"_s, 0xF0AC, FilterSectionType::checkbox, { QColor(0xFEF3C7), QColor(0x92400E), QColor(0xFDE68A), QColor(0xF59E0B) }),
        section(u"vat"_s, u"Numéro de TVA"_s, 0xF570, FilterSectionType::radio, { QColor(0xE0E7FF), QColor(0x3730A3), QColor(0xC7D2FE), QColor(0x6366F1) },
            { option(u"with"_s, u"Avec numéro de TVA"_s), option(u"without"_s, u"Sans numéro de TVA"_s) }),
        section(u"peppol"_s, u"Peppol"_s, 0xF1D8, FilterSectionType::radio, { QColor(0xCCFBF1), QColor(0x115E59), QColor(0x99F6E4), QColor(0x14B8A6) },
            { option(u"yes"_s, u"Identifiant Peppol trouvé"_s), option(u"no"_s, u"Sans identifiant Peppol"_s) }),
        created,
        section(u"sort"_s, u"Trier par"_s, 0xF160, FilterSectionType::radio, { QColor(0xF1F5F9), QColor(0x334155), QColor(0xE2E8F0), QColor(0x64748B) },
            { option(u"company_asc"_s, u"Entreprise (A-Z)"_s), option(u"company_desc"_s, u"Entreprise (Z-A)"_s),
                option(u"created_at_desc"_s, u"Plus récents"_s), option(u"created_at_asc"_s, u"Plus anciens"_s) }),
    };
}

const QDateTime& PartyListPageState::absentCreation()
{
    static const QDateTime absent(QDate(2000, 1, 1), QTime(0, 0));
    return absent;
}

void PartyListPageState::readCreatedBounds(const QStringList& values, QList<qint64>& notBefore, QList<qint64>& notAfter)
{
    for (const QString& value : values) {
        const QStringList parts = value.split(u':');
        if (parts.size() != 2)
            continue;
        const std::optional<QDateTime> bound = ListFilters::readDateBound(parts.at(1));
        if (!bound)
            continue;
        if (parts.at(0) == "min"_L1)
            notBefore.append(bound->toMSecsSinceEpoch());
        else if (parts.at(0) == "max"_L1)
            notAfter.append(bound->addSecs(24 * 3600).toMSecsSinceEpoch());
    }
}

QList<FilterSection> PartyListPageState::sectionsWithCountries() const
{
    QList<Country> countries;
    QHash<qint64, qsizetype> positions;
    QHash<qint64, int> counts;
    for (int i = 0; i < rowCount(); ++i) {
        if (const std::optional<qint64> countryId = countryIdAt(i))
            ++counts[*countryId];
        const std::optional<Country>& country = countryAt(i);
        if (!country)
            continue;
        const auto found = positions.constFind(country->id);
        if (found != positions.cend()) {
            countries[*found] = *country;
        } else {
            positions.insert(country->id, countries.size());
            countries.append(*country);
        }
    }
    std::stable_sort(countries.begin(), countries.end(), [](const Country& a, const Country& b) { return a.name < b.name; });
    QList<FilterSection> sections = partySections();
    for (FilterSection& section : sections) {
        if (section.key != "country"_L1)
            continue;
        for (const Country& country : std::as_const(countries)) {
            FilterOption option = ListFilters::option(QString::number(country.id), country.name);
            option.count = counts.value(country.id);
            section.options.append(option);
        }
    }
    if (tagsRepo()) {
        QList<QList<Tag>> rowTags;
        rowTags.reserve(rowCount());
        for (int i = 0; i < rowCount(); ++i)
            rowTags.append(tagsAt(i));
        sections.append(tagFilterSection(*tagsRepo(), rowTags));
    }
    return sections;
}

QList<FilterSection> PartyListPageState::chipSections() const
{
    QList<FilterSection> sections = partySections();
    if (tagsRepo())
        sections.append(tagFilterSection(*tagsRepo()));
    return sections;
}

QList<FilterTag> PartyListPageState::currentFilterTags() const
{
    return filterTags(chipSections(), filters());
}

QVariantList PartyListPageState::dialogSections() const
{
    return ListFilters::sectionsToVariant(sectionsWithCountries());
}

QVariantList PartyListPageState::filterTagList() const
{
    QVariantList out;
    for (const FilterTag& tag : currentFilterTags())
        out.append(QVariant::fromValue(tag));
    return out;
}

// ---- tags of the rows ----

bool PartyListPageState::pageHasTags() const
{
    const QList<int> indices = pageIndices();
    return std::any_of(indices.cbegin(), indices.cend(), [this](int index) { return !tagsAt(index).isEmpty(); });
}

// ---- navigation, selection and filters ----

void PartyListPageState::open(qint64 id)
{
    go(u"%1/%2"_s.arg(m_route).arg(id));
}

void PartyListPageState::edit(qint64 id)
{
    go(u"%1/%2/edit"_s.arg(m_route).arg(id));
}

void PartyListPageState::create()
{
    go(m_route + u"/create"_s);
}

void PartyListPageState::selectActive()
{
    selectWhere([this](int index) { return !isArchivedAt(index); });
}

void PartyListPageState::selectArchived()
{
    selectWhere([this](int index) { return isArchivedAt(index); });
}

void PartyListPageState::openFilters()
{
    openFiltersTask();
}

QCoro::Task<> PartyListPageState::openFiltersTask()
{
    return openFilterDialog(dialogSections());
}

// ---- deletion ----

void PartyListPageState::remove(qint64 id)
{
    removeTask(id);
}

QCoro::Task<> PartyListPageState::removeTask(qint64 id)
{
    const DeletionTexts texts = deletionTexts(1);
    return removeConfirmed(
        id, texts.confirmTitle, texts.confirmMessage, [this](Repositories* repositories, qint64 row) { return removeOnBackend(repositories, row); },
        texts.deleted);
}

void PartyListPageState::deleteSelected()
{
    deleteSelectedTask();
}

QCoro::Task<> PartyListPageState::deleteSelectedTask()
{
    const Guard here = guard();
    QList<qint64> chosen;
    for (int index : selectedIndices())
        chosen.append(rowIdAt(index));
    const DeletionTexts texts = deletionTexts(chosen.size());
    if (chosen.isEmpty()) {
        toast(texts.noneSelected, texts.noneSelectedType);
        co_return;
    }
    const bool confirmed = co_await confirmDeletion(texts.bulkTitle, texts.bulkMessage);
    if (!here || !confirmed || !repos())
        co_return;
    Repositories* repositories = repos();
    QList<int> positions;
    for (int i = 0; i < chosen.size(); ++i)
        positions.append(i);
    const int deleted = co_await deleteSequentially(positions,
        [this, repositories, chosen](int position) -> QCoro::Task<> { requireSuccess(co_await removeOnBackend(repositories, chosen.at(position))); });
    if (!here)
        co_return;
    bulkDeleted(deleted, int(chosen.size()));
    clearSelection();
    co_await reloadTask();
}

// ---- exports ----

PartyIoContext PartyListPageState::ioContext()
{
    return PartyIoContext { &saveFileDialog(), this, context() ? &context()->toasts() : nullptr };
}

// ---- import ----

QCoro::Task<> PartyListPageState::importParties(PartyKind kind, QList<Customer> customers, QList<Supplier> suppliers)
{
    const Guard here = guard();
    if (!repos())
        co_return;
    const std::optional<bool> wrote = co_await showPartyImportModal(PartyImportContext { context(), this }, kind, std::move(customers), std::move(suppliers));
    if (!here || !alive() || wrote != true)
        co_return;
    co_await reloadTask();
}

#include "moc_party_list_state.cpp"
