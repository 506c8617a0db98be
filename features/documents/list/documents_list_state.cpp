/*
 * Loads the documents of one type and derives what the list page shows: filtered rows, their
 * order, the current page, the sums and the selection. The rows live in m_items, m_derived runs
 * parallel to it, and m_visible and m_sorted hold indexes into it rather than copies. A setter
 * either asks the server again through load() or reworks the loaded rows through recompute(),
 * which filters, sorts and publishes in that order. Amounts excluding VAT that rows lack are
 * fetched afterwards into the shared cache, and each batch leads to another recompute().
 */
#include "documents_list_state.h"

#include "core/api_exception.h"
#include "core/app_session.h"
#include "core/i18n.h"
#include "core/zv_i18n.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"
#include "documents_ht_cache.h"
#include "features/documents/actions/document_actions_ops.h"
#include "features/documents/actions/document_list_actions.h"
#include "features/documents/preview/document_preview_modal.h"
#include "features/documents/preview/document_review_drawer.h"
#include "features/documents/shared/document_action_target.h"
#include "features/documents/shared/document_status.h"

#include <QDate>
#include <QJsonObject>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcDocumentsList, "orvantis.documents.list", QtWarningMsg)

namespace {

int clampCount(qsizetype n)
{
    // Compared at the wide type before narrowing, so a huge count stops at the largest int and
    // cannot turn negative.
    return int(std::min<qsizetype>(n, std::numeric_limits<int>::max()));
}

/** The amount excluding VAT that a row carries itself: its "total_ht" ("amount_ht"), else its total less its VAT ("total_tax", "amount_tax"). */
std::optional<double> ownHt(const DocumentSummary& row)
{
    if (const std::optional<double> ht = asDoubleOrNull(firstOf(row.raw, { "total_ht"_L1, "amount_ht"_L1 })))
        return ht;
    // A total of 121 with a tax of 21 gives 100. With neither field the result is empty, and
    // callers turn to the cache.
    if (const std::optional<double> tax = asDoubleOrNull(firstOf(row.raw, { "total_tax"_L1, "amount_tax"_L1 })))
        return row.total - *tax;
    return std::nullopt;
}

} // namespace

DocumentsListPageState::DocumentsListPageState(QObject* parent)
    : PagedListState(25, { 25, 50, 100, 500 }, parent)
    , m_type(DocumentTypeMeta::of(QString()))
    , m_rows(new DocumentsListModel(this))
{
    // The rows shown carry their box: the model follows the selection.
    connect(this, &PagedListState::selectionChanged, this, [this] { m_rows->markSelected(selected()); });
}

DocumentsListPageState::~DocumentsListPageState() = default;

// ---- inputs ----

void DocumentsListPageState::contextReady()
{
    // The type's titles are translated when read, the rows' status labels when the rows arrive: both follow a
    // language change.
    disconnect(m_languageFollower);
    // The previous connection is dropped first, because a second call would otherwise leave two
    // followers and rework the rows twice for one language change.
    m_languageFollower = connect(&context()->i18n(), &ZvI18n::changed, this, [this] {
        Q_EMIT typeChanged();
        if (m_items.isEmpty())
            return;
        // The rows stay the same; passing them through setItems() again rebuilds m_derived, where
        // the status labels were stored in the former language.
        setItems(QList<DocumentSummary>(m_items));
        recompute();
    });
    AppSession* current = session();
    // Signals of a session that was replaced must no longer clear the cache or move the scope, so
    // the page lets go of the old one before it follows the new one.
    if (current != m_session) {
        if (m_session)
            disconnect(m_session, nullptr, this, nullptr);
        m_session = current;
        if (m_session) {
            connect(m_session, &AppSession::changed, this, [this] {
                // Signed out: nothing read for this user may stay.
                if (m_session && m_session->state() == SessionState::signedOut)
                    DocumentsHtCache::shared().clear();
                updateScope();
            });
        }
        updateScope();
    }
    // The first load (the inputs bound beside the context are set by then), in the scope of its user and shop.
    if (!m_started) {
        // Until this flag is set, the setters only record their values and send no request, so
        // inputs bound in any order end in a single first load. It is set once and stays set.
        m_started = true;
        updateScope();
        startLoadAndAux();
    }
}

void DocumentsListPageState::setShopKey(const QVariant& key)
{
    if (key == m_shopKey)
        return;
    m_shopKey = key;
    updateScope();
    Q_EMIT shopKeyChanged();
}

void DocumentsListPageState::updateScope()
{
    QString user;
    if (m_session) {
        // While nobody is signed in the scope stays as it was: the session handler empties the
        // cache at sign-out, and the next sign-in sets the new scope.
        if (m_session->state() != SessionState::signedIn)
            return;
        user = m_session->user().value(u"id"_s).toVariant().toString();
    }
    // User 12 in shop 3 gives "12|3", and a page with no session gives "|3". The separator keeps
    // user 1 in shop 23 apart from user 12 in shop 3.
    const QString scope = user + u'|' + m_shopKey.toString();
    // Read before setScope() overwrites it, to tell whether the cache was just emptied. If so, the
    // sums and rows built on its amounts are worked out again.
    const QString before = DocumentsHtCache::shared().scope();
    DocumentsHtCache::shared().setScope(scope);
    if (before != scope && m_started)
        recompute();
}

void DocumentsListPageState::setTypeSlug(const QString& slug)
{
    const DocumentTypeMeta& next = DocumentTypeMeta::of(slug);
    if (next.slug() == m_type.slug())
        return;
    m_type = next;
    // Another type: back to its first page, no selection, no trash view, no filters; the search, tags, sort, rows
    // per page and date preset stay.
    resetPage();
    clearSelection();
    m_trash = false;
    m_filters = DocumentListFilters();
    m_items.clear();
    m_trashed.clear();
    Q_EMIT typeChanged();
    Q_EMIT trashChanged();
    Q_EMIT filtersChanged();
    if (m_started)
        startLoadAndAux();
}

// ---- what the user chose ----

void DocumentsListPageState::pageMoved()
{
    // Turning the page changes neither the filter nor the order, so m_sorted is only cut again.
    // The page number is clamped first because the cut depends on it.
    clampPage();
    rebuildPage();
    Q_EMIT rowsChanged();
    Q_EMIT selectionChanged(); // the page's boxes
    Q_EMIT rowsReplayed();
}

void DocumentsListPageState::setSearch(const QString& search)
{
    if (search == m_search)
        return;
    m_search = search;
    resetPage();
    Q_EMIT searchChanged();
    // The search text goes to the server, so the loaded rows cannot answer it. The load is silent:
    // doLoad() does not announce its start, and the present rows stay until the answer comes.
    if (m_started)
        load(true);
}

void DocumentsListPageState::setTagIds(const QSet<qint64>& ids)
{
    if (ids == m_tagIds)
        return;
    m_tagIds = ids;
    resetPage();
    Q_EMIT tagIdsChanged();
    // Tags act twice: doLoad() sends them as "tag_ids", and refilter() matches them again on the
    // loaded rows.
    if (m_started)
        load(false);
}

QVariantList DocumentsListPageState::tagIdList() const
{
    QList<qint64> ids(m_tagIds.cbegin(), m_tagIds.cend());
    // A QSet has no fixed order. Sorting makes {7, 2} come out as 2, 7 each time, both for the
    // bound list and for the query built from it.
    std::sort(ids.begin(), ids.end());
    QVariantList out;
    for (const qint64 id : ids)
        out.append(id);
    return out;
}

void DocumentsListPageState::setTagIdList(const QVariantList& ids)
{
    QSet<qint64> set;
    for (const QVariant& id : ids) {
        bool ok = false;
        const qint64 number = id.toLongLong(&ok);
        // Entries that are no number, zero or negative are dropped and duplicates merge: "4", 0,
        // "x" and 4 leave the single id 4.
        if (ok && number > 0)
            set.insert(number);
    }
    setTagIds(set);
}

void DocumentsListPageState::setFilters(const DocumentListFilters& filters)
{
    if (filters == m_filters)
        return;
    // Worked out while m_filters still holds the old values. A change that alters neither the
    // query nor the server status concerns the loaded rows alone and is settled by recompute()
    // without a request.
    const bool sentChanges = filters.toQuery(m_type) != m_filters.toQuery(m_type) || filters.serverStatus() != m_filters.serverStatus();
    m_filters = filters;
    resetPage();
    Q_EMIT filtersChanged();
    if (sentChanges && m_started) {
        load(false);
        return;
    }
    recompute();
    Q_EMIT rowsReplayed();
}

void DocumentsListPageState::setSource(const QString& source)
{
    if (source == m_filters.source)
        return;
    const DocumentListFilters next = m_filters.copyWith({ { u"source"_s, source } });
    // Before the first load setFilters() sends nothing either, so every source can take that path.
    // Later, "duplicates" has to go round it, since setFilters() would load again if the source
    // alters the query.
    if (source != u"duplicates"_s || !m_started) {
        setFilters(next);
        return;
    }
    // The duplicates tab only filters the rows already loaded (those of the tab it leaves), with no request.
    m_filters = next;
    resetPage();
    Q_EMIT filtersChanged();
    recompute();
    Q_EMIT rowsReplayed();
}

void DocumentsListPageState::setUnsubmitted(bool on)
{
    setFilters(m_filters.copyWith({ { u"unsubmitted"_s, on } }));
}

void DocumentsListPageState::clearFilters()
{
    setDatePreset(u"all"_s);
    // setFilters() ignores equal filters and would then leave the page number alone, so the return
    // to the first page is done here for a list that has no filter set.
    if (m_filters == m_filters.cleared()) {
        resetPage();
        return;
    }
    setFilters(m_filters.cleared());
}

void DocumentsListPageState::setDatePreset(const QString& preset)
{
    if (preset == m_datePreset)
        return;
    // The preset is only the name of the chosen range; the dates themselves are part of the
    // filters, and setDateRange() sets both.
    m_datePreset = preset;
    Q_EMIT datePresetChanged();
}

void DocumentsListPageState::setTrash(bool trash)
{
    if (trash == m_trash)
        return;
    m_trash = trash;
    // Both views share one set of selected ids, so ids picked in one must not carry over to the
    // other.
    clearSelection();
    resetPage();
    Q_EMIT trashChanged();
    if (m_started)
        load(false);
    else
        recompute();
}

void DocumentsListPageState::setSort(const QString& key, bool ascending)
{
    if (key == m_sortKey && ascending == m_sortAscending)
        return;
    m_sortKey = key;
    m_sortAscending = ascending;
    Q_EMIT sortChanged();
    // The order affects neither which rows pass nor their sums, so filtering is skipped and
    // m_visible is sorted afresh.
    resort();
    publish();
}

void DocumentsListPageState::toggleSort(const QString& key)
{
    // A second click on the same column turns the direction round; a new column starts ascending.
    if (key == m_sortKey)
        setSort(key, !m_sortAscending);
    else
        setSort(key, true);
}

void DocumentsListPageState::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

// ---- derived rows ----

QList<DocumentSummary> DocumentsListPageState::visibleRows() const
{
    QList<DocumentSummary> out;
    out.reserve(m_visible.size());
    // The indexes were collected in loading order, so these rows come in the server's order,
    // unlike those of sortedRows().
    for (const qsizetype index : m_visible)
        out.append(m_items.at(index));
    return out;
}

QList<DocumentSummary> DocumentsListPageState::sortedRows() const
{
    QList<DocumentSummary> out;
    out.reserve(m_sorted.size());
    for (const qsizetype index : m_sorted)
        out.append(m_items.at(index));
    return out;
}

QList<DocumentSummary> DocumentsListPageState::pageRows() const
{
    QList<DocumentSummary> out;
    for (const DocumentsListModel::Row& row : m_rows->rows())
        out.append(row.summary);
    return out;
}

int DocumentsListPageState::total() const
{
    // The trash view counts its own list, which is shown whole; the normal view counts the rows
    // that passed the filter, over all pages.
    return m_trash ? clampCount(m_trashed.size()) : clampCount(m_sorted.size());
}

int DocumentsListPageState::pageFirst() const
{
    if (m_trash)
        return m_trashed.isEmpty() ? 0 : 1;
    if (m_sorted.isEmpty())
        return 0;
    // The slice counts from zero and excludes its end. With 60 rows at 25 a page, the third page
    // is the slice 50 to 60: the first row shown is 51, and pageLast() can return 60 unchanged.
    return pageSlice(clampCount(m_sorted.size())).first + 1;
}

int DocumentsListPageState::pageLast() const
{
    if (m_trash)
        return clampCount(m_trashed.size());
    return pageSlice(clampCount(m_sorted.size())).second;
}

bool DocumentsListPageState::paginationVisible() const
{
    return !m_trash && !m_sorted.isEmpty() && !hasError();
}

void DocumentsListPageState::recompute()
{
    // Each step feeds the next: refilter() fills m_visible and the sums, resort() copies it into
    // m_sorted, and publish() cuts the page from that. After new rows or a new filter all three
    // have to run.
    refilter();
    resort();
    publish();
}

void DocumentsListPageState::refilter()
{
    Repositories* repositories = this->repositories();
    const DocumentsHtCache& cache = DocumentsHtCache::shared();
    m_visible.clear();
    m_visible.reserve(m_items.size());
    m_ttcSum = 0;
    // Holds a value from the start, so an empty list sums to zero; it becomes empty only when a
    // shown row has no known amount.
    m_htSum = 0.0;
    m_overdueCount = 0;
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        const DocumentSummary& row = m_items.at(i);
        if (!m_tagIds.isEmpty() && repositories && !repositories->tags.matchesFilter(TaggableType::document, row.id, m_tagIds, row.raw))
            continue;
        // Read by the same index as the row, which works because setItems() fills m_derived in the
        // order of m_items.
        const DocStatus& status = m_derived.at(i).status;
        if (!m_filters.matches(row, status.isOverdue(), status.slug))
            continue;
        m_visible.append(i);
        // Sums of what is shown: the totals, and the amounts excluding VAT while every one of them is known.
        m_ttcSum += row.total;
        // One unknown amount empties the sum for good: amounts of 100, unknown and 50 give 100,
        // then nothing, and the third row is no longer added. A partial sum would pass for the
        // full one.
        if (m_htSum) {
            std::optional<double> ht = ownHt(row);
            // The row's own figure takes precedence, and the cache is asked with the current total
            // so that an outdated entry does not count.
            if (!ht)
                ht = cache.value(row.id, row.total);
            m_htSum = ht ? std::optional<double>(*m_htSum + *ht) : std::nullopt;
        }
        if (status.isOverdue())
            ++m_overdueCount;
    }
}

void DocumentsListPageState::resort()
{
    // A stable sort: rows equal under the key keep the server's order, except by date, where the id decides and turns
    // round with the direction.
    m_sorted = m_visible;
    const bool ascending = m_sortAscending;
    const auto ordered = [&](const auto& less) {
        // Descending swaps the arguments instead of reversing the result. With totals A 10, B 10
        // and C 5 it gives A, B, C, whereas reversing the ascending C, A, B would put B before A.
        std::stable_sort(m_sorted.begin(), m_sorted.end(), [&](qsizetype a, qsizetype b) { return ascending ? less(a, b) : less(b, a); });
    };
    const QString& key = m_sortKey;
    if (key == "document_number"_L1) {
        // Numbers are compared as text, character by character, so "F10" comes before "F9".
        ordered([this](qsizetype a, qsizetype b) { return m_items.at(a).documentNumber < m_items.at(b).documentNumber; });
    } else if (key == "tiers"_L1) {
        // Uses the lower-cased names kept by setItems(), which makes the order ignore case without
        // converting names in every comparison.
        ordered([this](qsizetype a, qsizetype b) { return m_derived.at(a).partyLower < m_derived.at(b).partyLower; });
    } else if (key == "due_date"_L1) {
        ordered([this](qsizetype a, qsizetype b) { return m_derived.at(a).dueDate < m_derived.at(b).dueDate; });
    } else if (key == "amount"_L1) {
        ordered([this](qsizetype a, qsizetype b) { return m_items.at(a).total < m_items.at(b).total; });
    } else if (key == "status"_L1) {
        ordered([this](qsizetype a, qsizetype b) { return m_derived.at(a).status.label < m_derived.at(b).status.label; });
    } else {
        // Sorts by date, also for a key that none of the branches above knows. Documents 8 and 9
        // of the same date come as 8, 9 ascending and 9, 8 descending.
        ordered([this](qsizetype a, qsizetype b) {
            const qint64 da = m_derived.at(a).date;
            const qint64 db = m_derived.at(b).date;
            return da != db ? da < db : m_items.at(a).id < m_items.at(b).id;
        });
    }
}

void DocumentsListPageState::publish()
{
    // The page never points past the rows: after a delete or a filter it shows the last page there is.
    clampPage();
    // The model is rebuilt before the signals below, so that whoever reads the page in response
    // finds the new rows and figures together.
    rebuildPage();
    Q_EMIT pagingChanged(); // the total follows the rows
    Q_EMIT rowsChanged();
    Q_EMIT kpisChanged();
    Q_EMIT selectionChanged();
}

void DocumentsListPageState::rebuildPage()
{
    QList<DocumentsListModel::Row> rows;
    // In the trash view the model is deliberately given an empty list, since trashed documents are
    // handed out by trashedRows() instead.
    if (!m_trash) {
        const auto [first, last] = pageSlice(clampCount(m_sorted.size()));
        const DocumentsHtCache& cache = DocumentsHtCache::shared();
        for (qsizetype i = first; i < last; ++i) {
            const qsizetype index = m_sorted.at(i);
            const DocumentSummary& row = m_items.at(index);
            // The box is stamped while the row is built, so fresh rows are right without a call to
            // markSelected().
            rows.append({ row, m_derived.at(index).status, cache.value(row.id, row.total), isSelected(row.id) });
        }
    }
    m_rows->replace(std::move(rows));
}

// ---- selection ----

bool DocumentsListPageState::pageAllSelected() const
{
    if (m_trash) {
        // std::all_of is true for an empty range, which would show the header box ticked above an
        // empty list.
        if (m_trashed.isEmpty())
            return false;
        return std::all_of(m_trashed.cbegin(), m_trashed.cend(), [this](const TrashedDocument& d) { return isSelected(d.id); });
    }
    const auto& rows = m_rows->rows();
    if (rows.isEmpty())
        return false;
    return std::all_of(rows.cbegin(), rows.cend(), [this](const DocumentsListModel::Row& r) { return isSelected(r.summary.id); });
}

bool DocumentsListPageState::pagePartlySelected() const
{
    // Tells "some" from "all" for the header's three-state box: two of three rows ticked is partly
    // selected, three of three is not.
    if (pageAllSelected())
        return false;
    if (m_trash)
        return std::any_of(m_trashed.cbegin(), m_trashed.cend(), [this](const TrashedDocument& d) { return isSelected(d.id); });
    const auto& rows = m_rows->rows();
    return std::any_of(rows.cbegin(), rows.cend(), [this](const DocumentsListModel::Row& r) { return isSelected(r.summary.id); });
}

void DocumentsListPageState::selectPage(bool on)
{
    // Starts from the whole selection and adds or removes just the rows on view, so documents
    // ticked on other pages keep their state.
    QSet<qint64> ids = selected();
    if (m_trash) {
        for (const TrashedDocument& d : std::as_const(m_trashed))
            on ? void(ids.insert(d.id)) : void(ids.remove(d.id));
    } else {
        for (const DocumentsListModel::Row& r : m_rows->rows())
            on ? void(ids.insert(r.summary.id)) : void(ids.remove(r.summary.id));
    }
    setSelection(QList<qint64>(ids.cbegin(), ids.cend()));
}

// Replaces the selection with the first rows on view and returns how many there were: asking for
// 100 on a page of 25 selects and returns 25, and zero or less selects nothing.
int DocumentsListPageState::selectFirst(int n)
{
    QList<qint64> ids;
    if (m_trash) {
        for (qsizetype i = 0; i < m_trashed.size() && i < n; ++i)
            ids.append(m_trashed.at(i).id);
    } else {
        const auto& rows = m_rows->rows();
        for (qsizetype i = 0; i < rows.size() && i < n; ++i)
            ids.append(rows.at(i).summary.id);
    }
    setSelection(ids);
    return int(ids.size());
}

QVariant DocumentsListPageState::rowById(qint64 documentId) const
{
    // Searches all loaded rows, including those that a filter hides. An id that is not loaded
    // gives an invalid value, which preview() checks for.
    for (const DocumentSummary& row : m_items) {
        if (row.id == documentId)
            return QVariant::fromValue(row);
    }
    return {};
}

QVariantList DocumentsListPageState::selectedRows() const
{
    QVariantList out;
    // Walks the sorted rows of all pages, so the result follows the order on screen and leaves out
    // a selected document that the filter hides.
    for (const qsizetype index : m_sorted) {
        if (isSelected(m_items.at(index).id))
            out.append(QVariant::fromValue(m_items.at(index)));
    }
    return out;
}

QVariantList DocumentsListPageState::selectedTrashed() const
{
    QVariantList out;
    for (const TrashedDocument& row : m_trashed) {
        if (isSelected(row.id))
            out.append(QVariant::fromValue(row));
    }
    return out;
}

double DocumentsListPageState::trashTtcSum() const
{
    double sum = 0;
    for (const TrashedDocument& row : m_trashed)
        sum += row.total;
    return sum;
}

QVariantList DocumentsListPageState::trashedRows() const
{
    QVariantList out;
    out.reserve(m_trashed.size());
    for (const TrashedDocument& row : m_trashed)
        out.append(QVariant::fromValue(row));
    return out;
}

// ---- KPI figures ----

double DocumentsListPageState::htYear() const
{
    // The figure stays at zero until loadAux() has brought the dashboard.
    if (!m_dashboard)
        return 0;
    switch (m_type.documentTypeId()) {
    case 7:
        return m_dashboard->stats.totalPurchasesHt;
    case 5:
        return m_dashboard->stats.totalCreditsHt;
    default:
        return m_dashboard->stats.totalSalesHt;
    }
}

std::optional<double> DocumentsListPageState::vatAmount() const
{
    // Only from the rows shown: without every amount excluding VAT of them there is no VAT to show.
    if (!m_htSum)
        return std::nullopt;
    // Sums of 121 and 100 give 21. The floor keeps a small excess on the other side, such as 100
    // against 100.004, from showing as negative VAT.
    return std::max(0.0, m_ttcSum - *m_htSum);
}

QVariant DocumentsListPageState::vatAmountValue() const
{
    const std::optional<double> vat = vatAmount();
    return vat ? QVariant(*vat) : QVariant();
}

QString DocumentsListPageState::ttcText() const
{
    return DocumentsCommon::fmtMoney(m_ttcSum);
}

QString DocumentsListPageState::htText() const
{
    // The dots stand for a sum that is not fully known, whether its amounts are still being read
    // or not.
    const QString ht = m_htSum ? DocumentsCommon::fmtWebMoney(*m_htSum) : u"…"_s;
    return zvTr(u"{ht} Total HT"_s, { { u"ht"_s, ht } });
}

QString DocumentsListPageState::vatText() const
{
    const std::optional<double> vat = vatAmount();
    // Three outcomes: the amount when it is known, dots while loadHt() is fetching, and a dash
    // when no fetch is running and some amount remains unknown.
    return vat ? DocumentsCommon::fmtMoney(*vat) : m_htPending ? u"…"_s : u"—"_s;
}

QString DocumentsListPageState::overdueText() const
{
    return zvTr(u"{overdue} En retard"_s, { { u"overdue"_s, m_overdueCount } });
}

int DocumentsListPageState::peppolYear() const
{
    // Falls back to the current year when no figures have arrived or when they carry no usable
    // year.
    if (m_peppolStats && m_peppolStats->year > 0)
        return int(m_peppolStats->year);
    return QDate::currentDate().year();
}

int DocumentsListPageState::peppolIncoming() const
{
    return m_peppolStats ? int(m_peppolStats->usage.incoming) : 0;
}

int DocumentsListPageState::peppolOutgoing() const
{
    return m_peppolStats ? int(m_peppolStats->usage.outgoing) : 0;
}

QVariantList DocumentsListPageState::statusPillList()
{
    QVariantList out;
    for (const StatusPill& pill : DocumentStatus::statusPills()) {
        // The label is translated at the time of the call, so a list obtained earlier keeps its
        // language until it is asked for again.
        out.append(QVariantMap {
            { u"key"_s, QString::fromUtf16(pill.key) }, { u"label"_s, zvTr(QString::fromUtf16(pill.label)) }, { u"color"_s, QColor::fromRgba(pill.color) } });
    }
    return out;
}

void DocumentsListPageState::forgetAmounts(const QVariantList& documentIds)
{
    // Evicting reads nothing again. A shown row that relied on its cached amount makes the sum
    // unknown in the recompute() below, until a later load fetches the amount.
    for (const QVariant& id : documentIds)
        DocumentsHtCache::shared().evict(id.toLongLong());
    recompute();
}

QVariantList DocumentsListPageState::vatQuarterRange(int oldestYear)
{
    QVariantList out;
    for (const VatQuarter& quarter : VatQuarter::range(oldestYear))
        out.append(QVariant::fromValue(quarter));
    return out;
}

QString DocumentsListPageState::fmtMoney(double value)
{
    return DocumentsCommon::fmtMoney(value);
}

QString DocumentsListPageState::fmtWebMoney(double value)
{
    return DocumentsCommon::fmtWebMoney(value);
}

QString DocumentsListPageState::fmtDateSlash(const QVariant& value)
{
    // A plain date is widened to midnight, because the formatter takes a date-time. Other types,
    // an undefined value from QML among them, give "-".
    if (value.metaType().id() == QMetaType::QDate)
        return DocumentsCommon::fmtDateSlash(QDateTime(value.toDate(), QTime(0, 0)));
    if (value.metaType().id() == QMetaType::QDateTime)
        return DocumentsCommon::fmtDateSlash(value.toDateTime());
    return u"-"_s;
}

void DocumentsListPageState::setDateRange(const QVariant& from, const QVariant& to, const QString& preset)
{
    // The preset is recorded even when the dates turn out equal to the present ones, in which case
    // setFilters() returns at once and nothing is loaded.
    setDatePreset(preset);
    setFilters(m_filters.copyWith({ { u"from"_s, from }, { u"to"_s, to } }));
}

// ---- loading ----

void DocumentsListPageState::setItems(QList<DocumentSummary> rows)
{
    // Replacing the rows leaves m_visible and m_sorted with indexes into the former list, so a
    // call to this method has to be followed by recompute() before those are read.
    m_items = std::move(rows);
    m_derived.clear();
    m_derived.reserve(m_items.size());
    const auto millis = [](const std::optional<QDateTime>& value) {
        // A missing date sorts before every real date.
        return value && value->isValid() ? value->toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    };
    // Status, dates in milliseconds and lower-cased party name are computed once per row here,
    // since filtering and sorting would otherwise repeat the work in each pass or comparison.
    for (const DocumentSummary& row : std::as_const(m_items))
        m_derived.append({ DocumentStatus::statusOfSummary(row), millis(row.date), millis(row.dueDate), row.partyName().toLower() });
}

// Shows rows supplied by the caller as if a load had brought them. The new generation comes first,
// so that a request still under way finds its guard expired and cannot overwrite them.
void DocumentsListPageState::takeRows(QList<DocumentSummary> rows)
{
    (void)newGeneration();
    setItems(std::move(rows));
    setLoading(false);
    m_ready = true;
    setError(std::nullopt);
    recompute();
    Q_EMIT loadStateChanged();
}

void DocumentsListPageState::startLoadAndAux()
{
    // Neither call is awaited: the list request goes out first and the side figures are read
    // alongside it, so slow figures do not hold up the rows.
    load(false);
    loadAux();
}

void DocumentsListPageState::load(bool silent)
{
    doLoad(silent);
}

void DocumentsListPageState::openReview(qint64 documentId)
{
    if (!repositories())
        return;
    // The lambda captures nothing and takes everything as parameters, because a coroutine copies
    // its parameters into its own frame, while captures would vanish with the temporary lambda at
    // the end of this statement.
    [](DocumentsListPageState* self, Guard alive, DocumentActionsContext context, qint64 id, DocumentTypeMeta type) -> QCoro::Task<> {
        const std::optional<bool> changed = co_await DocumentActions::showDocumentReviewDrawer(std::move(context), id, std::move(type));
        // The page may have gone while the drawer was open, so the guard is tested before self is
        // touched. A drawer that closes without an answer counts as no change.
        if (alive && changed.value_or(false))
            self->refresh();
    }(this, guard(), actionsContext(), documentId, m_type);
}

void DocumentsListPageState::preview(qint64 documentId, QQmlComponent* fallback)
{
    const QVariant row = rowById(documentId);
    Repositories* repositories = this->repositories();
    // The preview needs the loaded row for its target and fallback, so a document outside the
    // loaded list opens nothing.
    if (!row.isValid() || !repositories)
        return;
    const DocumentSummary summary = row.value<DocumentSummary>();
    const DocumentActionTarget target = DocumentActionTarget::fromSummary(summary, m_type);
    const DocumentActionsContext context = actionsContext();
    DocumentPreviewOptions options;
    options.fallback = fallback;
    options.fallbackProperties = { { u"summary"_s, row }, { u"singular"_s, m_type.singular() } };
    // Held weakly, because the download runs later, on the user's click, when the network manager
    // may already have been destroyed. The other values are captured as copies for the same delay.
    QPointer<QNetworkAccessManager> network = repositories->client.network();
    options.onDownload = [context, target, network] { DocumentActions::downloadPdf(context, target, network); };
    DocumentActions::preview(context, &repositories->client, target, std::move(options));
}

DocumentActionsContext DocumentsListPageState::actionsContext()
{
    Repositories* repositories = this->repositories();
    // Without repositories the documents pointer is null. The act callback runs on this page,
    // which therefore has to outlive its use.
    return { .documents = repositories ? &repositories->documents : nullptr,
        .pageContext = context(),
        .saveDialog = &saveFileDialog(),
        .page = this,
        .act = [this](auto call, QString fallback, PageActOptions options) { return act(std::move(call), std::move(fallback), std::move(options)); } };
}

void DocumentsListPageState::refresh()
{
    // Silent, so the rows on view stay without a loading phase while the figures are read again
    // too.
    load(true);
    loadAux();
}

// The rows loaded earlier are left in place. The ready flag means that an attempt has finished,
// not that it succeeded, and the signals let waiting views move on to the error.
void DocumentsListPageState::loadFailed()
{
    // A 401 ended the session; the page keeps the base's error until it goes.
    m_ready = true;
    Q_EMIT loadStateChanged();
    Q_EMIT rowsChanged();
    Q_EMIT loaded();
}

QCoro::Task<> DocumentsListPageState::doLoad(bool silent)
{
    Repositories* repositories = this->repositories();
    if (!repositories) {
        qCWarning(lcDocumentsList) << "the documents list has no repositories";
        co_return;
    }
    // Callers use the same load() for both views; the branch is taken when the request starts, so
    // a switch of view needs a load of its own.
    if (m_trash) {
        co_await loadTrash(silent);
        co_return;
    }

    DocumentListOptions options;
    options.documentTypeId = m_type.documentTypeId();
    if (!m_search.isEmpty())
        options.search = m_search;
    options.status = m_filters.serverStatus();
    ApiQuery extra = m_filters.toQuery(m_type);
    if (!m_tagIds.isEmpty()) {
        QStringList ids;
        // Goes through the sorted list, so the same tags always give the same text, such as "2,7".
        for (const QVariant& id : tagIdList())
            ids.append(id.toString());
        extra.insert(u"tag_ids"_s, ids.join(u','));
    }
    options.extra = extra;
    // A single request fetches everything the page works with. Filtering, sorting and paging then
    // run locally, so they and the sums cover at most this many rows.
    options.limit = listLimit;
    options.offset = 0;

    // Evaluated before PageState::load() touches the loading and error state it reads, and
    // announced only after that call. A load already under way without an error has nothing new to
    // announce.
    const bool changes = !silent && (!loading() || hasError());
    QCoro::Task<std::optional<Paginated<DocumentSummary>>> call
        = PageState::load(repositories->documents.list(options), zvTr(u"Impossible de charger les documents."_s), { .silent = silent });
    // Taken once the request has started and before it is awaited, so it stands for this request.
    // If a newer one takes over or the page goes, the late answer is dropped below.
    const Guard current = currentGeneration();
    if (changes)
        Q_EMIT loadStateChanged();
    std::optional<Paginated<DocumentSummary>> answer = co_await std::move(call);
    if (!current)
        co_return;
    if (!answer) {
        loadFailed();
        co_return;
    }
    setItems(std::move(answer->items));
    // Emptied first, so a source missing from this answer does not keep its former count. A count
    // that is not a number becomes zero.
    m_sourceCounts.clear();
    const QJsonObject counts = asMap(answer->raw.value(u"source_counts"_s));
    for (auto it = counts.begin(); it != counts.end(); ++it)
        m_sourceCounts.insert(it.key(), int(asIntOrNull(it.value()).value_or(0)));
    m_duplicateCount = int(asIntOrNull(answer->raw.value(u"duplicate_count"_s)).value_or(0));
    m_ready = true;
    // Has to precede recompute(), which stamps each model row with its selected state.
    keepSelectionOf(m_items);
    recompute();
    Q_EMIT loadStateChanged();
    Q_EMIT rowsReplayed();
    Q_EMIT loaded();
    // Not awaited: the list is usable before the missing amounts arrive. The rows are handed over
    // by value, so a later load that replaces m_items does not disturb the loop.
    loadHt(m_items, current);
}

QCoro::Task<> DocumentsListPageState::loadTrash(bool silent)
{
    const bool changes = !silent && (!loading() || hasError());
    QCoro::Task<std::optional<QList<TrashedDocument>>> call
        = PageState::load(repositories()->documents.trash(), zvTr(u"Impossible de charger les documents."_s), { .silent = silent });
    const Guard current = currentGeneration();
    if (changes)
        Q_EMIT loadStateChanged();
    std::optional<QList<TrashedDocument>> all = co_await std::move(call);
    if (!current)
        co_return;
    if (!all) {
        loadFailed();
        co_return;
    }
    QList<TrashedDocument> mine;
    for (TrashedDocument& row : *all) {
        // The request names no type, so the trash of all types is sorted out here. The type id
        // decides where there is one, and the slug only where it is absent.
        const bool sameType = row.documentTypeId ? *row.documentTypeId == m_type.documentTypeId() : row.typeSlug == m_type.slug();
        if (sameType)
            mine.append(std::move(row));
    }
    m_trashed = std::move(mine);
    m_trashCount = int(m_trashed.size());
    keepSelectionOf(m_trashed);
    m_ready = true;
    Q_EMIT trashedChanged();
    // With the trash view on, this empties the model and clamps the page number, and its signals
    // make views read the new total.
    recompute();
    Q_EMIT loadStateChanged();
    Q_EMIT rowsReplayed();
    Q_EMIT loaded();
}

QCoro::Task<> DocumentsListPageState::loadHt(QList<DocumentSummary> rows, Guard current)
{
    // Only the rows that carry no amount excluding VAT of their own are read one by one, and only a few of them.
    DocumentsHtCache& cache = DocumentsHtCache::shared();
    // Each id travels with the total it had when the rows were loaded, so the cache entry is later
    // filed under that very total.
    QList<std::pair<qint64, double>> missing;
    for (const DocumentSummary& row : std::as_const(rows)) {
        if (!ownHt(row) && !cache.contains(row.id, row.total))
            missing.append({ row.id, row.total });
    }
    // All or nothing: above the limit not even the first few are read, since the sum would remain
    // unknown anyway. The VAT text then shows its dash.
    const bool fetching = !missing.isEmpty() && missing.size() <= htFetchMaxRows;
    // Signals only a real change. It also takes down a flag left standing by an earlier fetch that
    // stopped when its load was replaced.
    if (m_htPending != fetching) {
        m_htPending = fetching;
        Q_EMIT kpisChanged();
    }
    if (!fetching)
        co_return;
    Repositories* repositories = this->repositories();
    // Noted before the first request leaves, as the yardstick for every answer that arrives later.
    const QString scope = cache.scope();
    for (qsizetype start = 0; start < missing.size(); start += htBatchSize) {
        // mid() stops at the end of the list, so the last batch may be shorter. Batches follow one
        // another, which limits how many requests are open at once.
        const auto batch = missing.mid(start, htBatchSize);
        // The fetches of a batch run side by side: each task starts at once and is awaited in turn.
        std::vector<QCoro::Task<std::optional<DocumentDetail>>> fetches;
        for (const auto& [id, total] : batch) {
            // A failure is turned into an empty result inside the task, so one unreadable document
            // does not end the loop for the others. As in openReview(), parameters replace
            // captures to stay alive in the coroutine.
            fetches.push_back([](Repositories* r, qint64 documentId) -> QCoro::Task<std::optional<DocumentDetail>> {
                try {
                    co_return co_await r->documents.show(documentId);
                } catch (const std::exception&) {
                    co_return std::nullopt;
                }
            }(repositories, id));
        }
        for (std::size_t i = 0; i < fetches.size(); ++i) {
            // Awaited in the order they were started, so position i is the same document in both
            // lists, whichever answer came first.
            const std::optional<DocumentDetail> detail = co_await fetches[i];
            // An answer read for another shop or user is not kept.
            if (detail && cache.scope() == scope)
                cache.insert(batch.at(qsizetype(i)).first, batch.at(qsizetype(i)).second, detail->totals.totalHt);
        }
        // Tested only after the whole batch, so amounts already read still reach the shared cache
        // even when this load has been replaced.
        if (!current)
            co_return;
        // Lets the rows show their amounts batch by batch; the sum itself appears once the last
        // missing amount is in.
        recompute();
    }
    // Done: what could not be read stays unknown, which the VAT card says instead of waiting.
    m_htPending = false;
    Q_EMIT kpisChanged();
}

// Awaits one side request and returns whether the caller may go on with the next. A page that has
// gone gives false without running either callback, because both may use it. A failure runs
// failed() and is reported quietly, and the caller continues only if report() returns something.
template <typename T, typename Take, typename Failed> QCoro::Task<bool> DocumentsListPageState::readAside(QCoro::Task<T> call, Take take, Failed failed)
{
    const Guard alive = guard();
    try {
        T value = co_await std::move(call);
        if (!alive)
            co_return false;
        take(std::move(value));
        co_return true;
    } catch (...) {
        if (!alive)
            co_return false;
        failed();
        co_return report(std::current_exception(), QString(), PageContext::Report::Quiet).has_value();
    }
}

QCoro::Task<> DocumentsListPageState::loadAux()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    // Copied because the page may switch type while the trash is being read; the copy says which
    // type the count belongs to.
    const DocumentTypeMeta type = m_type;
    const auto nothing = [] {};
    const auto countTrash = [this, type](QList<TrashedDocument> all) {
        int count = 0;
        for (const TrashedDocument& row : all) {
            if (row.documentTypeId == type.documentTypeId() || row.typeSlug == type.slug())
                ++count;
        }
        // A count for a type the page has since left is thrown away, and an unchanged count raises
        // no signal.
        if (type.slug() == m_type.slug() && count != m_trashCount) {
            m_trashCount = count;
            Q_EMIT trashedChanged();
        }
    };
    // The reads run one after another. An ordinary failure leaves that figure as it was and moves
    // on, while a false result ends the chain.
    if (!co_await readAside(repositories->documents.trash(), countTrash, nothing))
        co_return;
    const auto takeDashboard = [this](DashboardSummary dashboard) {
        m_dashboard = std::move(dashboard);
        Q_EMIT kpisChanged();
    };
    if (!co_await readAside(repositories->dashboard.stats(), takeDashboard, nothing))
        co_return;
    const auto takePeppol = [this](PeppolStats stats) {
        m_peppolStats = std::move(stats);
        m_peppolFailed = false;
        Q_EMIT kpisChanged();
    };
    const auto peppolFailed = [this] {
        // Figures from an earlier read are kept; the flag alone records the failure, and the next
        // successful read lowers it.
        m_peppolFailed = true;
        Q_EMIT kpisChanged();
    };
    (void)co_await readAside(repositories->peppol.stats(), takePeppol, peppolFailed);
}

#include "moc_documents_list_state.cpp"
