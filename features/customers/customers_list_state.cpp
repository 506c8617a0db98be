#include "customers_list_state.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "features/customers/shared/party_export.h"
#include "features/customers/shared/party_import_modal/party_import_body_state.h"
#include "features/customers/shared/party_io/party_io.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QTimeZone>

#include <vector>

using namespace Qt::StringLiterals;

namespace {
namespace CustomersList {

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

/** A bound typed in the "created" section: a year-month-day date (its local midnight) or an ISO date-time. */
std::optional<QDateTime> readBound(const QString& text)
{
    const QString trimmed = text.trimmed();
    const QDate date = QDate::fromString(trimmed, Qt::ISODate);
    if (date.isValid() && trimmed.size() == 10)
        return date.startOfDay();
    QDateTime moment = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (!moment.isValid())
        moment = QDateTime::fromString(trimmed, Qt::ISODate);
    if (!moment.isValid())
        return std::nullopt;
    return moment;
}

/** The creation date that sorts a customer without one. */
const QDateTime& absentCreation()
{
    static const QDateTime absent(QDate(2000, 1, 1), QTime(0, 0));
    return absent;
}

/** Texts by character codes (QString::compare, case-sensitive), with the common case inline: it runs once per comparison of a sort. */
int compareTexts(const QString& a, const QString& b)
{
    const char16_t* x = reinterpret_cast<const char16_t*>(a.constData());
    const char16_t* y = reinterpret_cast<const char16_t*>(b.constData());
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (x[i] == y[i])
            continue;
        // Surrogate pairs are Qt's to order.
        if (QChar::isSurrogate(x[i]) || QChar::isSurrogate(y[i]))
            return a.compare(b, Qt::CaseSensitive);
        return x[i] < y[i] ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

} // namespace CustomersList
} // namespace

CustomersListPageState::CustomersListPageState(QObject* parent)
    : ListPageRows<Customer>(parent)
    , m_tags(std::make_unique<TagsAwareState>())
{
    m_tags->setTaggableType(TaggableType::customer);
    connect(m_tags.get(), &TagsAwareState::changed, this, [this] { rebuild(); });
}

CustomersListPageState::~CustomersListPageState()
{
    m_tags->setActive(false);
}

void CustomersListPageState::setRepositoriesHolder(RepositoriesHolder* holder)
{
    if (holder == m_holder)
        return;
    m_holder = holder;
    m_repositories = holder ? &holder->repositories() : nullptr;
    m_tags->setRepository(m_repositories ? &m_repositories->tags : nullptr);
    Q_EMIT repositoriesChanged();
}

void CustomersListPageState::setRepositories(Repositories* repositories)
{
    m_repositories = repositories;
    m_tags->setRepository(repositories ? &repositories->tags : nullptr);
}

Repositories* CustomersListPageState::repos() const
{
    return m_repositories;
}

void CustomersListPageState::setView(const QString& view)
{
    const QString next = view == m_view ? u"all"_s : view;
    if (next == m_view)
        return;
    m_view = next;
    setPage(1);
    rebuild();
}

ListFilterMap CustomersListPageState::defaultFilters() const
{
    return ListFilterMap { { CustomersList::kSort, { u"company_asc"_s } } };
}

QList<FilterSection> CustomersListPageState::constantSections()
{
    using namespace CustomersList;
    static const QList<FilterSection> sections {
        section(u"status"_s, u"Statut"_s, 0xF058, FilterSectionType::checkbox, { QColor(0xDCFCE7), QColor(0x166534), QColor(0xBBF7D0), QColor(0x22C55E) },
            { option(u"active"_s, u"Actif"_s), option(u"archived"_s, u"Archivés"_s) }),
        section(u"type"_s, u"Type"_s, 0xF0C0, FilterSectionType::checkbox, { QColor(0xDBEAFE), QColor(0x1E40AF), QColor(0xBFDBFE), QColor(0x3B82F6) },
            { option(u"company"_s, u"Entreprise"_s), option(u"individual"_s, u"Particulier"_s) }),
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

QList<FilterSection> CustomersListPageState::sectionsWithCountries() const
{
    QList<Country> countries;
    QHash<qint64, qsizetype> positions;
    QHash<qint64, int> counts;
    for (const Customer& row : rows()) {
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
        for (const Customer& row : rows())
            rowTags.append(tagsOf(row));
        sections.append(tagFilterSection(*m_tags->tagsRepo(), rowTags));
    }
    return sections;
}

QList<FilterSection> CustomersListPageState::chipSections() const
{
    QList<FilterSection> sections = constantSections();
    if (m_tags->tagsRepo())
        sections.append(tagFilterSection(*m_tags->tagsRepo()));
    return sections;
}

QList<FilterTag> CustomersListPageState::currentFilterTags() const
{
    return filterTags(chipSections(), filters());
}

QVariantList CustomersListPageState::chipSectionList() const
{
    return ListFilters::sectionsToVariant(chipSections());
}

QVariantList CustomersListPageState::dialogSections() const
{
    return ListFilters::sectionsToVariant(sectionsWithCountries());
}

QVariantList CustomersListPageState::filterTagList() const
{
    QVariantList out;
    for (const FilterTag& tag : currentFilterTags())
        out.append(QVariant::fromValue(tag));
    return out;
}

bool CustomersListPageState::narrowed() const
{
    return !search().isEmpty() || !filterTags(constantSections(), filters()).isEmpty();
}

bool CustomersListPageState::hasPeppol(const Customer& customer)
{
    if (!CustomersList::text(customer.peppolIdentifier).isEmpty())
        return true;
    if (!CustomersList::text(customer.peppol.identifier).isEmpty())
        return true;
    return customer.peppolEnabled;
}

QList<Tag> CustomersListPageState::tagsOf(const Customer& customer) const
{
    if (!m_tags->tagsRepo())
        return {};
    return m_tags->tagsRepo()->tagsOf(TaggableType::customer, customer.id, customer.raw);
}

QVariantList CustomersListPageState::tagsOfId(qint64 id) const
{
    QVariantList out;
    const int index = indexOfId(id);
    if (index < 0)
        return out;
    for (const Tag& tag : tagsOf(rows().at(index)))
        out.append(QVariant::fromValue(tag));
    return out;
}

bool CustomersListPageState::pageHasTags() const
{
    const QList<int> indices = pageIndices();
    return std::any_of(indices.cbegin(), indices.cend(), [this](int index) { return !tagsOf(rows().at(index)).isEmpty(); });
}

QVariantList CustomersListPageState::pageRowList() const
{
    QVariantList out;
    for (int index : pageIndices())
        out.append(QVariant::fromValue(rows().at(index)));
    return out;
}

int CustomersListPageState::indexOfId(qint64 id) const
{
    const QList<Customer>& all = rows();
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).id == id)
            return i;
    }
    return -1;
}

void CustomersListPageState::ensurePageTags()
{
    QVariantList ids;
    for (int index : pageIndices())
        ids.append(rows().at(index).id);
    m_tags->ensureTags(ids);
}

// ---- load ----

void CustomersListPageState::preloadTags()
{
    if (!repos())
        return;
    [](QPointer<CustomersListPageState> self, TagsRepository* tags) -> QCoro::Task<> {
        try {
            co_await tags->all();
        } catch (...) {
            co_return; // the tags stay unknown; the list does not wait for them
        }
        if (self)
            self->rebuild();
    }(this, &repos()->tags);
}

QCoro::Task<QList<Customer>> CustomersListPageState::fetch(QString search)
{
    QPointer<CustomersListPageState> self(this);
    Repositories* repositories = repos();
    if (!repositories)
        throw std::runtime_error("no repositories");
    preloadTags();
    // Every page of the backend's list: a search, a filter, the selection and the exports then see every customer.
    QList<Customer> all;
    for (qint64 page = 1; page <= CustomersList::maxPages; ++page) {
        CustomerListOptions options;
        if (!search.isEmpty())
            options.search = search;
        if (page > 1)
            options.page = page;
        Paginated<Customer> answer = co_await repositories->customers.list(options);
        if (!self)
            co_return all;
        all.append(std::move(answer.items));
        if (answer.raw.isEmpty() || page >= answer.lastPage || answer.items.isEmpty())
            break;
    }
    co_return all;
}

void CustomersListPageState::rowsReplaced()
{
    const QList<RowKeys> previous = std::exchange(m_keys, {});
    const QList<Customer>& rowList = rows();
    m_keys.reserve(rowList.size());
    QHash<qint64, qsizetype> positions; // of the previous rows, made at the first row found elsewhere
    for (qsizetype i = 0; i < rowList.size(); ++i) {
        const Customer& row = rowList.at(i);
        // The same place in the previous rows first (a reload in the same order), else the same id.
        qsizetype before = -1;
        if (i < m_keyedRows.size() && m_keyedRows.at(i).id == row.id) {
            before = i;
        } else if (!m_keyedRows.isEmpty()) {
            if (positions.isEmpty()) {
                positions.reserve(m_keyedRows.size());
                for (qsizetype j = 0; j < m_keyedRows.size(); ++j)
                    positions.insert(m_keyedRows.at(j).id, j);
            }
            before = positions.value(row.id, -1);
        }
        if (before >= 0 && sameKeyFields(m_keyedRows.at(before), row))
            m_keys.append(previous.at(before));
        else
            m_keys.append(keysOf(row));
    }
    m_keyedRows = rowList;
}

// ---- match and sort ----

/** The search text and the filters of one pass; a filter whose set is absent or empty is off. */
struct CustomersListPageState::PreparedFilters {
    QString query;
    bool status = false;
    bool statusActive = false;
    bool statusArchived = false;
    bool type = false;
    bool typeCompany = false;
    bool typeIndividual = false;
    bool country = false;
    QSet<qint64> countries; // the values that are a country id written as decimal text
    bool countryNull = false; // "null": the customers without a country
    bool vat = false;
    bool vatWith = false;
    bool vatWithout = false;
    bool peppol = false;
    bool peppolYes = false;
    bool peppolNo = false;
    TagsRepository* tags = nullptr; // set when tags are chosen
    TagsRepository::IdSet tagIds;
    bool created = false;
    QList<qint64> notBefore; // ms since the epoch
    QList<qint64> notAfter;
};

QString CustomersListPageState::lowerText(QString text)
{
    const qsizetype size = text.size();
    const char16_t* read = reinterpret_cast<const char16_t*>(text.constData());
    char16_t* write = nullptr;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = read[i];
        if (c >= 0x100)
            return std::move(text).toLower(); // the lower case of what is already done here is unchanged
        // In Latin-1 only A-Z, À-Ö and Ø-Þ have a lower case, 0x20 further.
        if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
            if (!write) {
                write = reinterpret_cast<char16_t*>(text.data());
                read = write;
            }
            write[i] = char16_t(c + 0x20);
        }
    }
    return text;
}

bool CustomersListPageState::sameKeyFields(const Customer& a, const Customer& b)
{
    return a.displayName == b.displayName && a.firstName == b.firstName && a.lastName == b.lastName && a.company == b.company
        && a.defaultEmail == b.defaultEmail && a.defaultPhone == b.defaultPhone && a.customerCode == b.customerCode
        && a.companyIdentification == b.companyIdentification && a.city == b.city && a.createdAt == b.createdAt && a.peppolIdentifier == b.peppolIdentifier
        && a.peppol.identifier == b.peppol.identifier && a.peppolEnabled == b.peppolEnabled;
}

CustomersListPageState::RowKeys CustomersListPageState::keysOf(const Customer& row)
{
    using CustomersList::text;
    const auto view = [](const std::optional<QString>& value) { return value ? QStringView(*value) : QStringView(); };
    const QString fullName = row.fullName();
    const QStringView fields[] = { row.displayName, fullName, view(row.company), view(row.defaultEmail), view(row.defaultPhone), view(row.customerCode),
        view(row.companyIdentification), view(row.city) };
    qsizetype size = std::size(fields) - 1;
    for (QStringView field : fields)
        size += field.size();
    QString haystack;
    haystack.reserve(size);
    for (qsizetype i = 0; i < qsizetype(std::size(fields)); ++i) {
        if (i > 0)
            haystack += u' ';
        haystack += fields[i];
    }
    RowKeys keys;
    keys.haystack = lowerText(std::move(haystack));
    keys.name = lowerText(row.displayName);
    keys.code = text(row.customerCode);
    keys.email = text(row.defaultEmail);
    keys.phone = text(row.defaultPhone);
    if (row.createdAt)
        keys.created = row.createdAt->toMSecsSinceEpoch();
    keys.sortCreated = keys.created ? *keys.created : CustomersList::absentCreation().toMSecsSinceEpoch();
    keys.hasVat = !text(row.companyIdentification).trimmed().isEmpty();
    keys.peppol = hasPeppol(row);
    return keys;
}

CustomersListPageState::PreparedFilters CustomersListPageState::prepare(const QString& query, const ListFilterMap& filters) const
{
    const auto set = [&filters](const char* key) -> const QStringList* {
        const auto found = filters.constFind(QLatin1StringView(key));
        return found == filters.cend() || found->isEmpty() ? nullptr : &*found;
    };
    PreparedFilters out;
    out.query = query;
    if (const QStringList* status = set("status")) {
        out.status = true;
        out.statusActive = status->contains("active"_L1);
        out.statusArchived = status->contains("archived"_L1);
    }
    if (const QStringList* type = set("type")) {
        out.type = true;
        out.typeCompany = type->contains("company"_L1);
        out.typeIndividual = type->contains("individual"_L1);
    }
    if (const QStringList* country = set("country")) {
        out.country = true;
        for (const QString& value : *country) {
            bool ok = false;
            const qint64 id = value.toLongLong(&ok, 10);
            // Matched as text: "022" or "+22" is not the id 22.
            if (ok && QString::number(id) == value)
                out.countries.insert(id);
            else if (value == "null"_L1)
                out.countryNull = true;
        }
    }
    if (const QStringList* vat = set("vat")) {
        out.vat = true;
        out.vatWith = vat->contains("with"_L1);
        out.vatWithout = vat->contains("without"_L1);
    }
    if (const QStringList* peppol = set("peppol")) {
        out.peppol = true;
        out.peppolYes = peppol->contains("yes"_L1);
        out.peppolNo = peppol->contains("no"_L1);
    }
    if (const QStringList* tags = set("tags"); tags && m_tags->tagsRepo()) {
        out.tagIds = tagFilterIds(FilterValues { { u"tags"_s, QSet<QString>(tags->cbegin(), tags->cend()) } });
        if (!out.tagIds.isEmpty())
            out.tags = m_tags->tagsRepo();
    }
    if (const QStringList* created = set("created")) {
        out.created = true;
        for (const QString& value : *created) {
            const QStringList parts = value.split(u':');
            if (parts.size() != 2)
                continue;
            const std::optional<QDateTime> bound = CustomersList::readBound(parts.at(1));
            if (!bound)
                continue;
            if (parts.at(0) == "min"_L1)
                out.notBefore.append(bound->toMSecsSinceEpoch());
            else if (parts.at(0) == "max"_L1)
                out.notAfter.append(bound->addSecs(24 * 3600).toMSecsSinceEpoch());
        }
    }
    return out;
}

bool CustomersListPageState::passes(const Customer& row, const RowKeys& keys, const PreparedFilters& prepared) const
{
    if (!prepared.query.isEmpty() && !keys.haystack.contains(prepared.query))
        return false;
    if (prepared.status && !(row.isArchived ? prepared.statusArchived : prepared.statusActive))
        return false;
    if (prepared.type && !(row.isIndividual ? prepared.typeIndividual : prepared.typeCompany))
        return false;
    if (prepared.country && !(row.countryId ? prepared.countries.contains(*row.countryId) : prepared.countryNull))
        return false;
    if (prepared.vat && ((prepared.vatWith && !keys.hasVat) || (prepared.vatWithout && keys.hasVat)))
        return false;
    if (prepared.peppol && ((prepared.peppolYes && !keys.peppol) || (prepared.peppolNo && keys.peppol)))
        return false;
    if (prepared.tags && !prepared.tags->matchesFilter(TaggableType::customer, row.id, prepared.tagIds, row.raw))
        return false;
    if (prepared.created && keys.created) {
        for (qint64 start : prepared.notBefore) {
            if (*keys.created < start)
                return false;
        }
        for (qint64 end : prepared.notAfter) {
            if (*keys.created > end)
                return false;
        }
    }
    return true;
}

bool CustomersListPageState::matches(const Customer& row, const QString& query, const ListFilterMap& filters) const
{
    return passes(row, keysOf(row), prepare(query, filters));
}

bool CustomersListPageState::matchesAt(int index, const QString& query, const ListFilterMap& filters) const
{
    return passes(rows().at(index), m_keys.at(index), prepare(query, filters));
}

std::function<bool(int)> CustomersListPageState::matcherFor(const QString& query, const ListFilterMap& filters) const
{
    auto prepared = std::make_shared<const PreparedFilters>(prepare(query, filters));
    const Customer* rowData = rows().constData();
    const RowKeys* keyData = m_keys.constData();
    return [this, prepared, rowData, keyData](int index) { return passes(rowData[index], keyData[index], *prepared); };
}

CustomersListPageState::SortBy CustomersListPageState::sortBy(const QString& key)
{
    if (key == "company"_L1 || key == "name"_L1)
        return SortBy::name;
    if (key == "code"_L1)
        return SortBy::code;
    if (key == "email"_L1)
        return SortBy::email;
    if (key == "phone"_L1)
        return SortBy::phone;
    if (key == "created_at"_L1)
        return SortBy::created;
    return SortBy::none;
}

int CustomersListPageState::compareKeys(const RowKeys& a, const RowKeys& b, SortBy by)
{
    using CustomersList::compareTexts;
    switch (by) {
    case SortBy::name:
        return compareTexts(a.name, b.name);
    case SortBy::code:
        return compareTexts(a.code, b.code);
    case SortBy::email:
        return compareTexts(a.email, b.email);
    case SortBy::phone:
        return compareTexts(a.phone, b.phone);
    case SortBy::created:
        return a.sortCreated < b.sortCreated ? -1 : a.sortCreated > b.sortCreated ? 1 : 0;
    case SortBy::none:
        break;
    }
    return 0;
}

int CustomersListPageState::compare(const Customer& a, const Customer& b, const ZvSort& sort) const
{
    const int order = compareKeys(keysOf(a), keysOf(b), sortBy(sort.key));
    return sort.ascending ? order : -order;
}

int CustomersListPageState::compareAt(int a, int b, const ZvSort& sort) const
{
    const int order = compareKeys(m_keys.at(a), m_keys.at(b), sortBy(sort.key));
    return sort.ascending ? order : -order;
}

void CustomersListPageState::sortIndices(QList<int>& indices, const ZvSort& sort) const
{
    const SortBy by = sortBy(sort.key);
    const bool ascending = sort.ascending;
    if (by == SortBy::none)
        return; // every row equal
    if (by == SortBy::created) {
        std::vector<std::pair<qint64, int>> keyed;
        keyed.reserve(indices.size());
        for (int index : std::as_const(indices))
            keyed.emplace_back(m_keys.at(index).sortCreated, index);
        if (ascending)
            std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        else
            std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (qsizetype i = 0; i < qsizetype(keyed.size()); ++i)
            indices[i] = keyed[i].second;
        return;
    }
    QString RowKeys::*field = by == SortBy::name ? &RowKeys::name
        : by == SortBy::code                     ? &RowKeys::code
        : by == SortBy::email                    ? &RowKeys::email
                                                 : &RowKeys::phone;
    // Side by side, each text with its first eight code units as two numbers: most comparisons end on them.
    struct Keyed {
        quint64 head[2]; // the first eight code units, the first the highest; 0 past the end
        bool plainHead; // no surrogate among them: the numbers order like the texts
        const QString* text;
        int index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(indices.size());
    for (int index : std::as_const(indices)) {
        const QString& text = m_keys.at(index).*field;
        Keyed entry { { 0, 0 }, true, &text, index };
        for (qsizetype i = 0; i < 8; ++i) {
            const char16_t unit = i < text.size() ? text.at(i).unicode() : 0;
            entry.plainHead = entry.plainHead && !QChar::isSurrogate(unit);
            entry.head[i / 4] = (entry.head[i / 4] << 16) | unit;
        }
        keyed.push_back(entry);
    }
    const auto order = [](const Keyed& a, const Keyed& b) {
        if (a.plainHead && b.plainHead) {
            if (a.head[0] != b.head[0])
                return a.head[0] < b.head[0] ? -1 : 1;
            if (a.head[1] != b.head[1])
                return a.head[1] < b.head[1] ? -1 : 1;
        }
        return CustomersList::compareTexts(*a.text, *b.text);
    };
    if (ascending)
        std::sort(keyed.begin(), keyed.end(), [&order](const Keyed& a, const Keyed& b) { return order(a, b) < 0; });
    else
        std::sort(keyed.begin(), keyed.end(), [&order](const Keyed& a, const Keyed& b) { return order(a, b) > 0; });
    for (qsizetype i = 0; i < qsizetype(keyed.size()); ++i)
        indices[i] = keyed[i].index;
}

// ---- navigation and selection ----

void CustomersListPageState::open(qint64 id)
{
    Q_EMIT navigationRequested(u"/customers/%1"_s.arg(id));
}

void CustomersListPageState::edit(qint64 id)
{
    Q_EMIT navigationRequested(u"/customers/%1/edit"_s.arg(id));
}

void CustomersListPageState::create()
{
    Q_EMIT navigationRequested(u"/customers/create"_s);
}

void CustomersListPageState::createInvoice(qint64 id)
{
    Q_EMIT navigationRequested(u"/documents/invoices/create?customer_id=%1"_s.arg(id));
}

void CustomersListPageState::selectActive()
{
    selectWhereRow([](const Customer& row) { return !row.isArchived; });
}

void CustomersListPageState::selectArchived()
{
    selectWhereRow([](const Customer& row) { return row.isArchived; });
}

// ---- filters ----

void CustomersListPageState::openFilters()
{
    openFiltersTask();
}

QCoro::Task<> CustomersListPageState::openFiltersTask()
{
    QPointer<CustomersListPageState> self(this);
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

void CustomersListPageState::remove(qint64 id)
{
    removeTask(id);
}

QCoro::Task<> CustomersListPageState::removeTask(qint64 id)
{
    QPointer<CustomersListPageState> self(this);
    ZvConfirmOptions confirm;
    confirm.title = zvTr(u"Confirmation de suppression"_s);
    confirm.message = zvTr(u"Êtes-vous sûr de vouloir supprimer ce client ? Cette action est irréversible."_s);
    confirm.confirmLabel = zvTr(u"Supprimer"_s);
    confirm.cancelLabel = zvTr(u"Annuler"_s);
    confirm.danger = true;
    const std::optional<bool> answer = co_await showZvConfirm(confirm);
    if (!self || answer != true || !repos())
        co_return;
    std::exception_ptr failure;
    try {
        const ApiAck ack = co_await repos()->customers.remove(id);
        // A refusal in a 200 answer (a customer that documents name) is a failure, not a deletion.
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
    QList<Customer> kept = rows();
    kept.removeIf([id](const Customer& row) { return row.id == id; });
    setRowSelected(id, false);
    setRows(std::move(kept));
    toast(zvTr(u"Client supprimé avec succès."_s), ZvToasts::Success);
}

void CustomersListPageState::deleteSelected()
{
    deleteSelectedTask();
}

QCoro::Task<> CustomersListPageState::deleteSelectedTask()
{
    QPointer<CustomersListPageState> self(this);
    const QList<int> indices = selectedIndices();
    if (indices.isEmpty()) {
        toast(zvTr(u"Veuillez sélectionner au moins un client."_s), ZvToasts::Warning);
        co_return;
    }
    const QList<Customer> chosen = rowsAt(indices);
    ZvConfirmOptions confirm;
    confirm.title = zvTr(u"Confirmer la suppression"_s);
    confirm.message = zvTr(u"Êtes-vous sûr de vouloir supprimer les clients sélectionnés ? ({rowsCount})"_s, { { u"rowsCount"_s, chosen.size() } });
    confirm.confirmLabel = zvTr(u"Supprimer"_s);
    confirm.cancelLabel = zvTr(u"Annuler"_s);
    confirm.danger = true;
    const std::optional<bool> answer = co_await showZvConfirm(confirm);
    if (!self || answer != true || !repos())
        co_return;
    Repositories* repositories = repos();
    QList<int> positions;
    for (int i = 0; i < chosen.size(); ++i)
        positions.append(i);
    const int deleted = co_await deleteSequentially(positions, [repositories, chosen](int position) -> QCoro::Task<> {
        const ApiAck ack = co_await repositories->customers.remove(chosen.at(position).id);
        if (!ack.success)
            throw ApiException(200, ack.message);
    });
    if (!self)
        co_return;
    if (deleted == chosen.size())
        toast(zvTr(u"Clients supprimés avec succès."_s), ZvToasts::Success);
    else
        toast(QString::number(deleted) + u'/' + QString::number(chosen.size()) + u" clients supprimés."_s, ZvToasts::Warning);
    clearSelection();
    co_await reloadTask();
}

// ---- tools: listing views, import, exports ----

QString CustomersListPageState::subtitle() const
{
    if (m_view == "vat"_L1)
        return zvTr(u"Listing TVA des clients : clients belges facturés plus de 250 € HT sur l'année"_s);
    if (m_view == "intracom"_L1)
        return zvTr(u"Listing clients intracommunautaires : clients UE hors Belgique"_s);
    return zvTr(u"Gérez votre base de clients"_s);
}

void CustomersListPageState::switchListing()
{
    setView(m_view == "intracom"_L1 ? u"vat"_s : u"intracom"_s);
}

QString CustomersListPageState::customerFileName(const Customer& customer)
{
    const QString fallback = u"client_%1.csv"_s.arg(customer.id);
    // Codes come from the backend and from imports: anything but letters, digits, "-", "_" and "."
    // becomes "_", so that the name never reaches another folder.
    QString code;
    for (const QChar c : CustomersList::text(customer.customerCode).trimmed())
        code += (c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.') ? c : u'_';
    code = code.left(120);
    if (code.isEmpty() || std::all_of(code.cbegin(), code.cend(), [](QChar c) { return c == u'.' || c == u'_'; }))
        return fallback;
    return u"client_"_s + code + u".csv"_s;
}

QCoro::Task<QList<QVariantList>> CustomersListPageState::exportRows(QList<Customer> customers)
{
    QPointer<CustomersListPageState> self(this);
    const bool needsReasons = std::any_of(
        customers.cbegin(), customers.cend(), [](const Customer& row) { return row.vatReasonId && CustomersList::text(row.vatReasonLabel).isEmpty(); });
    if (m_vatReasonLabels.isEmpty() && needsReasons && repos()) {
        try {
            const QList<VatReason> reasons = co_await repos()->reference.vatReasons();
            if (self) {
                for (const VatReason& reason : reasons)
                    m_vatReasonLabels.insert(reason.id, reason.label);
            }
        } catch (...) {
            // The export goes on without the labels; "Régime TVA" stays empty where the record has none.
        }
    }
    const QHash<qint64, QString> labels = self ? m_vatReasonLabels : QHash<qint64, QString>();
    QList<QVariantList> out;
    out.reserve(customers.size());
    for (const Customer& row : std::as_const(customers))
        out.append(PartyIo::customerExportRow(row, labels));
    co_return out;
}

QCoro::Task<> CustomersListPageState::exportTask(QString format, std::optional<QString> fileName, std::optional<QList<Customer>> customers)
{
    QPointer<CustomersListPageState> self(this);
    QList<QVariantList> values = co_await exportRows(customers ? std::move(*customers) : filtered());
    if (!self || !alive())
        co_return;
    PartyIoContext context { saveDialog(), self.data() };
    co_await PartyExport::exportPartyRows(context, fileName, format, PartyIo::customerExportHeadings(), PartyKind::customer, std::move(values));
}

void CustomersListPageState::exportAs(const QString& format)
{
    exportTask(format);
}

void CustomersListPageState::exportSelection()
{
    if (selected().isEmpty())
        return;
    exportTask(u"xlsx"_s, std::nullopt, selectedRows());
}

void CustomersListPageState::exportCustomer(qint64 id)
{
    const int index = indexOfId(id);
    if (index < 0)
        return;
    const Customer& customer = rows().at(index);
    exportTask(u"csv"_s, customerFileName(customer), QList<Customer> { customer });
}

void CustomersListPageState::downloadTemplate(const QString& format)
{
    PartyExport::downloadPartyTemplate(PartyIoContext { saveDialog(), this }, PartyKind::customer, format);
}

void CustomersListPageState::importCustomers()
{
    importTask();
}

QCoro::Task<> CustomersListPageState::importTask()
{
    QPointer<CustomersListPageState> self(this);
    if (!repos())
        co_return;
    PartyImportContext context;
    context.repositories = repos();
    context.session = session();
    context.saveDialog = saveDialog();
    context.openDialog = m_openDialog;
    context.page = this;
    const std::optional<bool> wrote = co_await showPartyImportModal(context, PartyKind::customer, rows());
    if (!self || !alive() || wrote != true)
        co_return;
    co_await reloadTask();
}
