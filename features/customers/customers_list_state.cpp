/*
 * Backs the customers page: it declares the filter sections, matches and sorts the loaded rows,
 * and runs the deletion texts, exports and import. rowsReplaced turns the rows into m_keys,
 * aligned with rows() index by index. matchesAt, compareAt, matcherFor and sortIndices read those
 * keys by index, so it has to run after a change of rows and before them. matches and compare
 * build keys on the spot and end in the same passes and compareKeys, which keeps both paths in
 * agreement. Exports go through exportTask, which gets its values from exportRows and hands them
 * to PartyExport.
 */
#include "customers_list_state.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "features/customers/shared/party_export.h"
#include "features/customers/shared/party_io/party_io.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QTimeZone>

#include <vector>

using namespace Qt::StringLiterals;

namespace {
namespace CustomersList {

const QString kSort = u"sort"_s;

// An absent value reads as an empty text, so the callers need not tell the two apart.
QString text(const std::optional<QString>& value)
{
    return value.value_or(QString());
}

/** Texts by character codes (QString::compare, case-sensitive), with the common case inline: it runs once per comparison of a sort. */
int compareTexts(const QString& a, const QString& b)
{
    // QChar holds one 16-bit code unit, so its array can be read as char16_t and compared without
    // a call per character.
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
    // Reached when the common part is equal: the shorter text comes first, "ab" before "abc", and
    // equal lengths give 0.
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

} // namespace CustomersList
} // namespace

CustomersListPageState::CustomersListPageState(QObject* parent)
    : Rules(u"/customers"_s, TaggableType::customer, parent)
{
}

void CustomersListPageState::setView(const QString& view)
{
    // Choosing the current view again switches it off: with "vat" shown, setView("vat") gives
    // "all".
    const QString next = view == m_view ? u"all"_s : view;
    // True only for "all" asked while "all" is shown, the one case that changes nothing; page and
    // rows then stay as they are.
    if (next == m_view)
        return;
    m_view = next;
    // The page goes back to 1 before the rebuild, so the rebuilt table does not start from a page
    // number of the former view.
    setPage(1);
    rebuild();
}

ListFilterMap CustomersListPageState::defaultFilters() const
{
    return ListFilterMap { { CustomersList::kSort, { u"company_asc"_s } } };
}

QList<FilterSection> CustomersListPageState::constantSections()
{
    using namespace ListFilters;
    // Built at the first call and kept: later calls hand out a shared copy of the same list.
    // Status comes first, then type, then the sections common to the party lists.
    static const QList<FilterSection> sections = [] {
        QList<FilterSection> out { statusSection(u"Archivés"_s),
            section(u"type"_s, u"Type"_s, 0xF0C0, FilterSectionType::checkbox, { QColor(0xDBEAFE), QColor(0x1E40AF), QColor(0xBFDBFE), QColor(0x3B82F6) },
                { option(u"company"_s, u"Entreprise"_s), option(u"individual"_s, u"Particulier"_s) }) };
        out.append(commonSections());
        return out;
    }();
    return sections;
}

QVariantList CustomersListPageState::chipSectionList() const
{
    return ListFilters::sectionsToVariant(chipSections());
}

bool CustomersListPageState::narrowed() const
{
    return !search().isEmpty() || !filterTags(constantSections(), filters()).isEmpty();
}

// Any of three signs is enough. An identifier counts even when peppolEnabled is false, and the
// flag counts without an identifier. Both the filter and the row keys go through here.
bool CustomersListPageState::hasPeppol(const Customer& customer)
{
    if (!CustomersList::text(customer.peppolIdentifier).isEmpty())
        return true;
    if (!CustomersList::text(customer.peppol.identifier).isEmpty())
        return true;
    return customer.peppolEnabled;
}

QCoro::Task<Paginated<Customer>> CustomersListPageState::listPage(Repositories* repositories, QString search, qint64 page)
{
    CustomerListOptions options;
    if (!search.isEmpty())
        options.search = search;
    // The largest page the backend grants: the fewest answers to wait for.
    options.perPage = kBackendPageSize;
    // The first page is asked for without a page number; the option is set from page 2 on.
    if (page > 1)
        options.page = page;
    return repositories->customers.list(options);
}

// Remakes m_keys for the new rows, taking over the old keys of customers that did not change. With
// old ids 5, 7, 9 and new ids 7, 9, the first row differs from the old row 0, is found at old
// position 1, and takes previous[1] if its key fields are equal.
void CustomersListPageState::rowsReplaced()
{
    // m_keys is emptied, but m_keyedRows still holds the old rows: previous and m_keyedRows share
    // their indices until the end of the loop.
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
            // Filled at most once per call: after the first miss the map holds the old rows. A
            // reload in the same order never gets here and pays for no hash.
            if (positions.isEmpty()) {
                positions.reserve(m_keyedRows.size());
                for (qsizetype j = 0; j < m_keyedRows.size(); ++j)
                    positions.insert(m_keyedRows.at(j).id, j);
            }
            before = positions.value(row.id, -1);
        }
        // The same id is not enough: an edited customer keeps its id while its name or email
        // changed, and its old keys would then match and sort by the old values.
        if (before >= 0 && sameKeyFields(m_keyedRows.at(before), row))
            m_keys.append(previous.at(before));
        else
            m_keys.append(keysOf(row));
    }
    // Last, since the loop compares with the former rows. From here on m_keyedRows and m_keys
    // describe the same list again.
    m_keyedRows = rowList;
}

// ---- match and sort ----

/** The search text and the filters of one pass; a filter whose set is absent or empty is off. */
struct CustomersListPageState::PreparedFilters {
    // Compared as it is with the lower-cased haystack, case-sensitively; prepare does not lower
    // it, so the caller has to pass lower-case text.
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
    // The pointer is also the switch of the tag filter: passes skips the tags while it is null.
    TagsRepository* tags = nullptr; // set when tags are chosen
    TagsRepository::IdSet tagIds;
    bool created = false;
    QList<qint64> notBefore; // ms since the epoch
    QList<qint64> notAfter;
};

// Lowers in place and falls back on Qt at the first character beyond Latin-1. A text without
// capitals comes back untouched, without a copy of its buffer.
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
                // data() detaches a shared string and may move it to a new buffer. The reading
                // pointer has to follow, or it would go on in the old one.
                write = reinterpret_cast<char16_t*>(text.data());
                read = write;
            }
            // "É" is 0xC9 and becomes 0xE9, "é". The excluded 0xD7 is the multiplication sign,
            // which lies between the two ranges of capitals and has no lower case.
            write[i] = char16_t(c + 0x20);
        }
    }
    return text;
}

// Decides whether old keys may be reused. A field that keysOf reads but this leaves out would keep
// a stale key after an edit. The archived flag, the type and the country are missing on purpose of
// the design: passes reads them from the row itself.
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
    // Kept in a variable because fields holds mere views: a view of the temporary would point at
    // freed text. The other views point into row, which outlives them.
    const QString fullName = row.fullName();
    const QStringView fields[] = { row.displayName, fullName, view(row.company), view(row.defaultEmail), view(row.defaultPhone), view(row.customerCode),
        view(row.companyIdentification), view(row.city) };
    // Starts with the blanks between the fields, seven for eight fields, so that the text is
    // allocated once at its full length.
    qsizetype size = std::size(fields) - 1;
    for (QStringView field : fields)
        size += field.size();
    QString haystack;
    haystack.reserve(size);
    for (qsizetype i = 0; i < qsizetype(std::size(fields)); ++i) {
        // The blank stands even beside an empty field. It keeps the end of one field and the start
        // of the next from reading as one word: "acme" and "info" do not match "meinf".
        if (i > 0)
            haystack += u' ';
        haystack += fields[i];
    }
    RowKeys keys;
    keys.haystack = lowerText(std::move(haystack));
    // The name alone is lowered for sorting. Code, email and phone keep their case and sort by
    // character code, "Z" before "a".
    keys.name = lowerText(row.displayName);
    keys.code = text(row.customerCode);
    keys.email = text(row.defaultEmail);
    keys.phone = text(row.defaultPhone);
    if (row.createdAt)
        keys.created = row.createdAt->toMSecsSinceEpoch();
    keys.sortCreated = keys.created ? *keys.created : absentCreation().toMSecsSinceEpoch();
    // A number made of blanks alone counts as no VAT number.
    keys.hasVat = !text(row.companyIdentification).trimmed().isEmpty();
    keys.peppol = hasPeppol(row);
    return keys;
}

// Reads the filter map once per pass, so that passes works on flags and sets instead of looking up
// texts for each row.
CustomersListPageState::PreparedFilters CustomersListPageState::prepare(const QString& query, const ListFilterMap& filters) const
{
    // Gives null both for an absent key and for an empty list, so each block below runs only for a
    // filter that is on. The pointer leads into filters and holds as long as that map is
    // unchanged.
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
        // On even if no value below can be used: countries is then empty, countryNull false, and
        // no customer passes.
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
    if (const QStringList* tags = set("tags"); tags && tagsRepo()) {
        // The set drops tags chosen twice. If the lookup gives no ids, out.tags stays null and the
        // tag filter is off.
        out.tagIds = tagFilterIds(FilterValues { { u"tags"_s, QSet<QString>(tags->cbegin(), tags->cend()) } });
        if (!out.tagIds.isEmpty())
            out.tags = tagsRepo();
    }
    if (const QStringList* created = set("created")) {
        out.created = true;
        readCreatedBounds(*created, out.notBefore, out.notAfter);
    }
    return out;
}

// The filters add up: a row has to satisfy each one that is on, and the first refusal ends the
// test.
bool CustomersListPageState::passes(const Customer& row, const RowKeys& keys, const PreparedFilters& prepared) const
{
    if (!prepared.query.isEmpty() && !keys.haystack.contains(prepared.query))
        return false;
    // The row's own state picks the flag that has to be set, so choosing both values lets both
    // kinds through. Type and country work the same way.
    if (prepared.status && !(row.isArchived ? prepared.statusArchived : prepared.statusActive))
        return false;
    if (prepared.type && !(row.isIndividual ? prepared.typeIndividual : prepared.typeCompany))
        return false;
    if (prepared.country && !(row.countryId ? prepared.countries.contains(*row.countryId) : prepared.countryNull))
        return false;
    // Here each chosen value refuses the rows that contradict it, instead of asking for the row's
    // own value among those chosen; Peppol below does the same.
    if (prepared.vat && ((prepared.vatWith && !keys.hasVat) || (prepared.vatWithout && keys.hasVat)))
        return false;
    if (prepared.peppol && ((prepared.peppolYes && !keys.peppol) || (prepared.peppolNo && keys.peppol)))
        return false;
    if (prepared.tags && !prepared.tags->matchesFilter(TaggableType::customer, row.id, prepared.tagIds, row.raw))
        return false;
    // A customer without a creation date passes whatever the bounds. The bounds are inclusive, and
    // each one must hold: of several starts, the latest decides.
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

// Makes the keys from the given row, so the row need not be among the loaded ones. matchesAt gives
// the same answer from the stored keys.
bool CustomersListPageState::matches(const Customer& row, const QString& query, const ListFilterMap& filters) const
{
    return passes(row, keysOf(row), prepare(query, filters));
}

bool CustomersListPageState::matchesAt(int index, const QString& query, const ListFilterMap& filters) const
{
    return passes(rows().at(index), m_keys.at(index), prepare(query, filters));
}

// Prepares the filters once for a whole pass over the rows. The function keeps raw pointers into
// rows() and m_keys, and this, so it must not be called after the rows are replaced or the page is
// gone.
std::function<bool(int)> CustomersListPageState::matcherFor(const QString& query, const ListFilterMap& filters) const
{
    // Shared because std::function may be copied: the copies then use one prepared set.
    auto prepared = std::make_shared<const PreparedFilters>(prepare(query, filters));
    const Customer* rowData = rows().constData();
    const RowKeys* keyData = m_keys.constData();
    return [this, prepared, rowData, keyData](int index) { return passes(rowData[index], keyData[index], *prepared); };
}

// "company" and "name" both sort by the display name. An unknown key gives none, under which all
// rows are equal.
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
    // Descending turns the sign round; equal rows stay at 0 either way.
    return sort.ascending ? order : -order;
}

int CustomersListPageState::compareAt(int a, int b, const ZvSort& sort) const
{
    const int order = compareKeys(m_keys.at(a), m_keys.at(b), sortBy(sort.key));
    return sort.ascending ? order : -order;
}

// Reorders the row indices in place. It copies or points at the sort keys side by side first, so
// that a comparison need not go through m_keys. Rows with equal keys may come out in any order, as
// std::sort promises none.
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
        // Descending has its own strict comparison. Negating "less" would call equal times ordered
        // both ways, which std::sort does not allow.
        if (ascending)
            std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        else
            std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (qsizetype i = 0; i < qsizetype(keyed.size()); ++i)
            indices[i] = keyed[i].second;
        return;
    }
    // none and created have returned above, so phone is the one field left for the last branch.
    QString RowKeys::*field = by == SortBy::name ? &RowKeys::name
        : by == SortBy::code                     ? &RowKeys::code
        : by == SortBy::email                    ? &RowKeys::email
                                                 : &RowKeys::phone;
    // Side by side, each text with its first eight code units as two numbers: most comparisons end on them.
    struct Keyed {
        quint64 head[2]; // the first eight code units, the first the highest; 0 past the end
        bool plainHead; // no surrogate among them: the numbers order like the texts
        // Points into m_keys, which does not change during the sort.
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
            // Each unit shifts the former ones up by 16 bits, four to a number: "ab" gives
            // 0x0061006200000000. The zeros past the end put "ab" before "abc", as compareTexts
            // does.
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
        // Needed when the heads are equal or hold a surrogate. "customer 1" and "customer 2" share
        // their first eight units, and the tenth decides here.
        return CustomersList::compareTexts(*a.text, *b.text);
    };
    if (ascending)
        std::sort(keyed.begin(), keyed.end(), [&order](const Keyed& a, const Keyed& b) { return order(a, b) < 0; });
    else
        std::sort(keyed.begin(), keyed.end(), [&order](const Keyed& a, const Keyed& b) { return order(a, b) > 0; });
    for (qsizetype i = 0; i < qsizetype(keyed.size()); ++i)
        indices[i] = keyed[i].index;
}

// ---- navigation and deletion ----

void CustomersListPageState::createInvoice(qint64 id)
{
    go(u"/documents/invoices/create?customer_id=%1"_s.arg(id));
}

QCoro::Task<ApiAck> CustomersListPageState::removeOnBackend(Repositories* repositories, qint64 id)
{
    return repositories->customers.remove(id);
}

CustomersListPageState::DeletionTexts CustomersListPageState::deletionTexts(qsizetype chosen) const
{
    DeletionTexts texts;
    texts.confirmTitle = u"Confirmation de suppression"_s;
    texts.confirmMessage = u"Êtes-vous sûr de vouloir supprimer ce client ? Cette action est irréversible."_s;
    texts.deleted = zvTr(u"Client supprimé avec succès."_s);
    texts.noneSelected = zvTr(u"Veuillez sélectionner au moins un client."_s);
    texts.noneSelectedType = ZvToasts::Warning;
    texts.bulkTitle = u"Confirmer la suppression"_s;
    texts.bulkMessage = u"Êtes-vous sûr de vouloir supprimer les clients sélectionnés ? ({rowsCount})"_s;
    // The name has to be the one between braces in bulkMessage, or the count would not find its
    // place.
    texts.bulkValues = { { u"rowsCount"_s, chosen } };
    return texts;
}

// Anything short of a full deletion is a warning with both counts: 3 of 5 gives "3/5 clients
// supprimés."
void CustomersListPageState::bulkDeleted(int deleted, int chosen)
{
    if (deleted == chosen)
        toast(zvTr(u"Clients supprimés avec succès."_s), ZvToasts::Success);
    else
        toast(zvTr(u"{deleted}/{chosen} clients supprimés."_s, { { u"deleted"_s, deleted }, { u"chosen"_s, chosen } }), ZvToasts::Warning);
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
    // The view asked for always differs from the current one, so setView's return to "all" does
    // not come into play.
    setView(m_view == "intracom"_L1 ? u"vat"_s : u"intracom"_s);
}

QString CustomersListPageState::customerFileName(const Customer& customer)
{
    const QString fallback = u"client_%1.csv"_s.arg(customer.id);
    // Codes come from the backend and from imports: anything but letters, digits, "-", "_" and "."
    // becomes "_", so that the name never reaches another folder.
    QString code;
    // Letters of any script stay, so accents are kept. "../C 12" becomes ".._C_12": without its
    // slash it is part of a file name and no longer a path.
    for (const QChar c : CustomersList::text(customer.customerCode).trimmed())
        code += (c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.') ? c : u'_';
    // Bounds the length of the file name, however long the code is.
    code = code.left(120);
    // A code such as "///" has become "___" and tells nothing about the customer; the id names the
    // file instead.
    if (code.isEmpty() || std::all_of(code.cbegin(), code.cend(), [](QChar c) { return c == u'.' || c == u'_'; }))
        return fallback;
    return u"client_"_s + code + u".csv"_s;
}

// Takes the list by value, so the rows outlive a wait for the backend even if the page reloads or
// closes meanwhile.
QCoro::Task<QList<QVariantList>> CustomersListPageState::exportRows(QList<Customer> customers)
{
    const Guard here = guard();
    // A row needs the labels when it has a reason id but no label text of its own; without such a
    // row nothing is requested.
    const bool needsReasons = std::any_of(
        customers.cbegin(), customers.cend(), [](const Customer& row) { return row.vatReasonId && CustomersList::text(row.vatReasonLabel).isEmpty(); });
    if (m_vatReasonLabels.isEmpty() && needsReasons && repos()) {
        // Not read: the export goes on without the labels ("Régime TVA" stays empty where the record has none), and says so.
        const std::optional<QList<VatReason>> reasons
            = co_await read(repos()->reference.vatReasons(), zvTr(u"Les régimes TVA n'ont pas pu être lus : la colonne « Régime TVA » est vide."_s),
                { .name = u"vatReasons"_s, .how = PageContext::Report::Toast });
        // The guard comes first: after the wait the page may be gone, and m_vatReasonLabels with
        // it. A failed read leaves the labels empty, so the next export that needs them asks
        // again.
        if (here && reasons) {
            for (const VatReason& reason : *reasons)
                m_vatReasonLabels.insert(reason.id, reason.label);
        }
    }
    // A page that is gone gives an empty table, and the rows are still made without touching a
    // member.
    const QHash<qint64, QString> labels = here ? m_vatReasonLabels : QHash<qint64, QString>();
    QList<QVariantList> out;
    out.reserve(customers.size());
    for (const Customer& row : std::as_const(customers))
        out.append(PartyIo::customerExportRow(row, labels));
    co_return out;
}

QCoro::Task<> CustomersListPageState::exportTask(QString format, std::optional<QString> fileName, std::optional<QList<Customer>> customers)
{
    const Guard here = guard();
    // filtered() is read before the wait, so a filter changed in the meantime does not alter this
    // export.
    QList<QVariantList> values = co_await exportRows(customers ? std::move(*customers) : filtered());
    // ioContext() below belongs to the page, which may have closed while the values were made.
    if (!here || !alive())
        co_return;
    co_await PartyExport::exportPartyRows(ioContext(), fileName, format, PartyIo::customerExportHeadings(), PartyKind::customer, std::move(values));
}

void CustomersListPageState::exportAs(const QString& format)
{
    // The task is not awaited: a QCoro task starts at once and goes on by itself after this
    // returns.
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
    // The customer is copied into a list of its own, so a reload during the export does not affect
    // it.
    exportTask(u"csv"_s, customerFileName(customer), QList<Customer> { customer });
}

void CustomersListPageState::downloadTemplate(const QString& format)
{
    PartyExport::downloadPartyTemplate(ioContext(), PartyKind::customer, format);
}

void CustomersListPageState::importCustomers()
{
    importTask();
}

QCoro::Task<> CustomersListPageState::importTask()
{
    return importParties(PartyKind::customer, rows(), {});
}

#include "moc_customers_list_state.cpp"
