/*
 * Feeds the page of received and sent Peppol documents. load() reads both boxes and the
 * statistics, refilter() turns the box of the current tab into m_filtered, and rebuildPage() turns
 * one page of that into the row model. Inputs such as tab, search, sort and period change a member
 * and then run refilter(), so the view follows from the members rather than from the order of
 * calls. Two repeating timers poll while canPoll() agrees, and demo data takes the place of the
 * server and of the polling. The actions are coroutines that may outlive the page, so they test a
 * guard after a wait before touching members. An import reloads the boxes as part of its own
 * action.
 */
#include "peppol_box_state.h"

#include "app/demo/peppol_demo_data.h"
#include "core/api_exception.h"
#include "core/i18n.h"
#include "core/pdf_files.h"
#include "data/repositories/every_page.h"
#include "data/repositories/repositories.h"
#include "features/documents/shared/documents_common.h"
#include "peppol_status.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
namespace PeppolBoxParts {

// What fetchWholeBox gives back: the rows read and the size the server reports, which can be
// larger than the number of rows when the reading stops at the page limit.
struct BoxAnswer {
    QList<PeppolDocument> items;
    qint64 count = 0;
};

/** One page of a box (1-based); the first one's "count" (else its total) is noted in `count`. */
QCoro::Task<Paginated<PeppolDocument>> boxPage(PeppolRepository* repository, bool outgoing, QString search, qint64 page, std::shared_ptr<qint64> count)
{
    // The request always asks for every status; the status, import and period filters are applied
    // later to the rows in memory by refilter().
    ApiQuery query { { u"filter"_s, u"all"_s } };
    if (!search.isEmpty())
        query.insert(u"search"_s, search);
    // The first page is asked for without a page number, so "page" goes out from 2 on.
    if (page > 1)
        query.insert(u"page"_s, page);
    Paginated<PeppolDocument> answer = outgoing ? co_await repository->outbox(query) : co_await repository->inbox(query);
    // Only the first page writes the count, so pages that answer later or out of order cannot
    // change it.
    if (page == 1)
        *count = asIntOrNull(answer.raw.value("count"_L1)).value_or(answer.total);
    co_return answer;
}

/** One box, every page of it at the largest page size (the repository asks for 500), four on their way at a time (see readPages). */
QCoro::Task<BoxAnswer> fetchWholeBox(PeppolRepository* repository, bool outgoing, QString search)
{
    // A box larger than this many pages is cut there rather than read without end.
    constexpr qint64 maxPages = 40;
    // The count lives on the heap and is shared, because the page requests write it from their own
    // coroutines while this one waits.
    const auto count = std::make_shared<qint64>(0);
    BoxAnswer out;
    // With 500 rows a page, 40 pages make at most 20,000 rows; the count still tells the full size
    // of a larger box.
    out.items = co_await readPages<PeppolDocument>(
        [repository, outgoing, search, count](qint64 page) { return boxPage(repository, outgoing, search, page, count); }, maxPages);
    out.count = *count;
    co_return out;
}

// Compares the part before the first dot, trimmed and in upper case, with the reserved Windows
// names. "con.backup" gives "CON" and matches, while "COM10" does not, since the whole name has to
// be equal.
bool peppolDeviceName(const QString& stem)
{
    static const QStringList reserved = [] {
        QStringList names { u"CON"_s, u"PRN"_s, u"AUX"_s, u"NUL"_s };
        for (int i = 0; i <= 9; ++i) {
            names.append(u"COM%1"_s.arg(i));
            names.append(u"LPT%1"_s.arg(i));
        }
        return names;
    }();
    return reserved.contains(stem.section(u'.', 0, 0).trimmed().toUpper());
}

// A document without a date gets the smallest possible key, so it comes last when the newest are
// first and first when the order is ascending.
qint64 peppolDateKey(const std::optional<QDateTime>& date)
{
    return date ? date->toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

/** The action of one document's import, by its id. */
const QString kImportAction = QStringLiteral("import:");
// Document 42 gives "import:42". importOne() runs under this name, rowValues() asks for it to show
// the running import, and importing() parses the id back out, so the three depend on the same
// format.
QString importAction(qint64 id)
{
    return kImportAction + QString::number(id);
}

} // namespace PeppolBoxParts
} // namespace

using namespace PeppolBoxParts;

// The names listed for the model are the keys that rowValues() fills, so a column added or renamed
// in one place has to change in the other.
PeppolBoxPageState::PeppolBoxPageState(QObject* parent)
    : PagedListState(25, { 25, 50, 100, 500 }, parent)
    , m_pageRows(new ZvRowsModel({ "id", "position", "number", "name", "vat", "logo", "initials", "avatarColor", "dateText", "amountText", "subtotalText",
                                     "statusKey", "statusLabel", "statusBackground", "statusForeground", "statusAccent", "statusIcon", "stateText", "pending",
                                     "imported", "importedNumber", "hasImportedDocument", "creditNote", "duplicates", "importing", "canMarkAs" },
          "id", this))
    , m_statsTimer(new QTimer(this))
    , m_listTimer(new QTimer(this))
    , m_flashTimer(new QTimer(this))
{
    showLoadingIn(m_pageRows);
    // Only the flash ends by itself after one run; the two polling timers repeat until
    // stopPolling().
    m_flashTimer->setSingleShot(true);
    // A tick that canPoll() turns down is simply dropped; the timer goes on and the next tick asks
    // again.
    connect(m_statsTimer, &QTimer::timeout, this, [this] {
        if (canPoll())
            pollStats();
    });
    connect(m_listTimer, &QTimer::timeout, this, [this] {
        if (canPoll())
            load(true, true);
    });
    // Flashed rows are held at the top by refilter(). Once the ids are cleared, filtering again
    // puts those rows back at their sorted place.
    connect(m_flashTimer, &QTimer::timeout, this, [this] {
        m_flashIds.clear();
        Q_EMIT flashChanged();
        refilter();
    });
    // A row shows its import while it runs.
    connect(this, &PageState::actingChanged, this, &PeppolBoxPageState::rebuildPage);
    // The cast gives null when the program runs on a plain QCoreApplication, which has no
    // application state to follow; the page then stays in the state it started with.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) { setApplicationState(state); });
}

PeppolBoxPageState::~PeppolBoxPageState()
{
    stopPolling();
}

// New intervals reach timers that already run only by starting them again. While polling is
// stopped the values just wait for the next startPolling(), and the flash length is read at the
// next flash.
void PeppolBoxPageState::setTimings(Timings timings)
{
    m_timings = timings;
    if (m_statsTimer->isActive())
        startPolling();
}

void PeppolBoxPageState::contextReady()
{
    load();
    startPolling();
}

// ---- inputs ----

void PeppolBoxPageState::setOutgoing(bool outgoing)
{
    setTab(outgoing ? 1 : 0);
}

// The timers are left running when the page is not the current one; canPoll() reads this flag at
// each tick and skips the work.
void PeppolBoxPageState::setCurrent(bool current)
{
    if (m_current == current)
        return;
    m_current = current;
    Q_EMIT currentChanged();
}

// Can be called before or after the page has started. Before, only the source and its connection
// are set and contextReady() does the first load; after, an active demo stops the polling and
// replaces the rows at once.
void PeppolBoxPageState::setDemoData(PeppolDemoData* demo)
{
    if (m_demo == demo)
        return;
    // The former source has to be let go first, or its changes would go on reloading a page that
    // no longer shows it.
    disconnect(m_demoConnection);
    m_demo = demo;
    if (m_demo) {
        m_demoConnection = connect(m_demo, &PeppolDemoData::changed, this, [this] {
            if (demoActive())
                load(true);
        });
    }
    Q_EMIT demoDataChanged();
    if (started() && demoActive()) {
        stopPolling();
        load(true);
    }
}

QObject* PeppolBoxPageState::demoDataObject() const
{
    return m_demo;
}

// An object of another type casts to null and so removes the demo data.
void PeppolBoxPageState::setDemoDataObject(QObject* demo)
{
    setDemoData(qobject_cast<PeppolDemoData*>(demo));
}

bool PeppolBoxPageState::demoActive() const
{
    return m_demo && m_demo->isDemoActive();
}

// Any state but active counts as paused. Repeated reports of the same side do nothing, so going
// from inactive to hidden does not stop the polling twice.
void PeppolBoxPageState::setApplicationState(int state)
{
    const bool resumed = state == Qt::ApplicationActive;
    if (resumed == m_resumed)
        return;
    m_resumed = resumed;
    if (resumed) {
        // The boxes are read at once on return instead of after a full interval, and as a poll, so
        // documents that came meanwhile flash and a failure stays quiet.
        load(true, true);
        startPolling();
    } else {
        stopPolling();
    }
}

// ---- polling ----

void PeppolBoxPageState::startPolling()
{
    // Stopping first also covers the demo: when it is active the method returns with both timers
    // stopped.
    stopPolling();
    if (demoActive())
        return;
    m_statsTimer->start(m_timings.stats);
    m_listTimer->start(m_timings.list);
}

void PeppolBoxPageState::stopPolling()
{
    m_statsTimer->stop();
    m_listTimer->stop();
}

bool PeppolBoxPageState::polling() const
{
    return m_listTimer->isActive() && m_statsTimer->isActive();
}

// Polling waits while the page is paused, not current, importing everything or fetching a PDF, and
// while an overlay is open, so rows do not change under an open question. A single import does not
// hold it back, since busy() leaves those out.
bool PeppolBoxPageState::canPoll() const
{
    if (!context() || !m_resumed || busy() || !m_current)
        return false;
    return context()->overlays().openCount() == 0;
}

// ---- loading ----

void PeppolBoxPageState::reload()
{
    load();
}

// Fills the same members as a server load, without waiting. The caller must have checked
// demoActive(), because m_demo is used here without a test.
void PeppolBoxPageState::loadDemo()
{
    const QList<PeppolDocument> rows = m_demo->rows();
    m_inbox.clear();
    m_outbox.clear();
    for (const PeppolDocument& doc : rows)
        (PeppolRow::isOutgoingRaw(doc.raw) ? m_outbox : m_inbox).append(doc);
    m_inboxCount = int(m_inbox.size());
    m_outboxCount = int(m_outbox.size());
    m_boxesRead = true;
    PeppolStats stats;
    stats.incomingThisMonth = m_inbox.size();
    stats.outgoingThisMonth = m_outbox.size();
    // pendingCount() counts in m_inbox, so the boxes have to be filled before this.
    stats.pendingImport = pendingCount();
    stats.monthlyAvg = 2.3;
    stats.year = QDate::currentDate().year();
    m_stats = stats;
    setLoading(false);
    m_loaded = true;
    Q_EMIT changed();
    refilter();
    Q_EMIT replayRows();
}

// Reads both boxes and the statistics and shows the result. `silent` keeps the present rows
// without a loading state or a cleared error; `polling` also keeps failures quiet and flashes new
// documents instead of replaying the rows. If either box fails, both keep their former rows, while
// failed statistics leave the boxes usable.
QCoro::Task<> PeppolBoxPageState::load(bool silent, bool polling)
{
    if (demoActive()) {
        loadDemo();
        co_return;
    }
    // A poll that comes while a load asked for is out (the application brought to the front meanwhile) leaves it be:
    // that load's outcome is the one to show, its failure included, which a quiet poll would otherwise supersede.
    if (polling && loading())
        co_return;
    // Leaving here, before the loading state is set, means that a page without repositories is not
    // left showing a load that never ends.
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // `alive` tells whether the page still exists and `current` whether this is still the latest
    // load. They are tested apart because a replaced load must still report its failure before it
    // gives way.
    const Guard alive = guard();
    const Guard current = newGeneration();
    if (!silent) {
        setLoading(true);
        setError(std::nullopt);
        Q_EMIT changed();
    }
    PeppolRepository* repository = &repos->peppol;
    // The three requests run together; each is awaited on its own so that no failure is left unobserved.
    QCoro::Task<BoxAnswer> inboxTask = fetchWholeBox(repository, false, m_search);
    // Calling these functions starts their requests at once; the waits below only collect the
    // answers, so the total time is about that of the slowest one.
    QCoro::Task<BoxAnswer> outboxTask = fetchWholeBox(repository, true, m_search);
    QCoro::Task<PeppolStats> statsTask = repository->stats();
    std::exception_ptr failure;
    BoxAnswer inboxAnswer;
    BoxAnswer outboxAnswer;
    std::optional<PeppolStats> stats;
    try {
        inboxAnswer = co_await std::move(inboxTask);
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        outboxAnswer = co_await std::move(outboxTask);
    } catch (...) {
        // Only the first failure of the two boxes is kept, so one message is shown when both fail
        // for the same reason.
        if (!failure)
            failure = std::current_exception();
    }
    // Kept apart from `failure`, because missing statistics must not throw away boxes that were
    // read.
    std::exception_ptr statsFailure;
    try {
        stats = co_await std::move(statsTask);
    } catch (...) {
        statsFailure = std::current_exception();
    }
    if (!alive)
        co_return;
    if (failure) {
        // A newer load shows its own outcome; a 401 ends the session whatever load met it.
        const std::optional<QString> message = report(failure, zvTr(u"Impossible de charger la boîte Peppol."_s), PageContext::Report::Quiet);
        if (!current)
            co_return;
        setLoading(false);
        // The load counts as done even when it failed, but m_boxesRead is not set here, so after a
        // failed first load the figures taken from the rows stay unknown rather than 0.
        m_loaded = true;
        if (!polling && message)
            setError(message);
        Q_EMIT changed();
        refilter();
        co_return;
    }
    if (!current)
        co_return;

    // This is a reference to the list that is replaced below, so its ids have to be collected
    // before the new boxes are stored.
    const QList<PeppolDocument>& known = box();
    QSet<qint64> knownIds;
    for (const PeppolDocument& doc : known)
        knownIds.insert(doc.id);
    QSet<qint64> newIds;
    // With no rows known before, every document would look new, so a poll that fills an empty box
    // flashes nothing. Only the box on screen is compared; new documents in the other one arrive
    // without a flash.
    if (polling && !knownIds.isEmpty()) {
        for (const PeppolDocument& doc : m_tab == 1 ? outboxAnswer.items : inboxAnswer.items) {
            if (!knownIds.contains(doc.id))
                newIds.insert(doc.id);
        }
    }
    m_inbox = inboxAnswer.items;
    m_outbox = outboxAnswer.items;
    // The larger of the two is shown: a count of 25,000 stands although 20,000 rows were read, and
    // a count lower than the rows at hand is corrected by them.
    m_inboxCount = int(std::max<qint64>(inboxAnswer.count, m_inbox.size()));
    m_outboxCount = int(std::max<qint64>(outboxAnswer.count, m_outbox.size()));
    m_boxesRead = true;
    // Figures the statistics give stay not read ("—") while they could not be read, never 0, and the page says why in
    // place with its retry; a load asked for keeps those of before and says in a toast that they could not be read
    // again (a poll says nothing).
    if (stats) {
        m_stats = stats;
        m_statsError.clear();
    } else if (!polling) {
        // With earlier figures on screen the failure goes to a toast and they stay; without any,
        // the message is kept for the page to show in place.
        const std::optional<QString> message = report(
            statsFailure, zvTr(u"Impossible de charger les statistiques Peppol."_s), m_stats ? PageContext::Report::Toast : PageContext::Report::Quiet);
        m_statsError = m_stats ? QString() : message.value_or(QString());
    }
    setLoading(false);
    m_loaded = true;
    // The ids of imports still running stay: their buttons stay disabled until each import ends.
    Q_EMIT changed();
    refilter();
    // The selected ids have not changed, but importableSelected() depends on the rows too: a
    // selected document imported meanwhile no longer counts.
    Q_EMIT selectionChanged();
    if (!polling)
        Q_EMIT replayRows();
    else if (!newIds.isEmpty())
        flashNewRows(newIds);
}

// Reads the statistics alone, which costs far less than both boxes, and asks for the full list
// only when the number of pending imports has moved. Failures are ignored, and the figures already
// shown stay.
QCoro::Task<> PeppolBoxPageState::pollStats()
{
    Repositories* repos = repositories();
    if (!repos || demoActive())
        co_return;
    const Guard alive = guard();
    PeppolStats fresh;
    try {
        fresh = co_await repos->peppol.stats();
    } catch (...) {
        co_return;
    }
    if (!alive)
        co_return;
    // Done before the figures are compared, since an answer that changes nothing still proves that
    // the statistics can be read again.
    if (!m_statsError.isEmpty()) {
        m_statsError.clear();
        Q_EMIT changed();
    }
    const bool had = m_stats.has_value();
    // Four counts decide whether anything is replaced, so an unchanged answer does not make the
    // page redraw.
    const bool differs = !had || m_stats->pendingImport != fresh.pendingImport || m_stats->incomingThisMonth != fresh.incomingThisMonth
        || m_stats->outgoingThisMonth != fresh.outgoingThisMonth || m_stats->usage.outgoingPending != fresh.usage.outgoingPending;
    if (!differs)
        co_return;
    // A first reading has nothing to compare with, so it is stored without refreshing the shell or
    // reading the boxes again.
    const bool pendingMoved = had && m_stats->pendingImport != fresh.pendingImport;
    m_stats = fresh;
    Q_EMIT changed();
    if (pendingMoved) {
        Q_EMIT shellRefreshRequested();
        load(true, true);
    }
}

// Brings the new documents into view: the page goes back to the first one, and refilter() puts
// these ids ahead of the sorted rows. A flash that starts during another replaces its ids and
// restarts the timer.
void PeppolBoxPageState::flashNewRows(QSet<qint64> ids)
{
    // The number is taken before the set is moved from, as the toast needs it at the end.
    const int count = int(ids.size());
    m_flashIds = std::move(ids);
    resetPage();
    Q_EMIT flashChanged();
    refilter();
    Q_EMIT rowsFlashed();
    m_flashTimer->start(m_timings.flash);
    toast(zvTr(u"{idsCount} nouveau(x) document(s) Peppol"_s, { { u"idsCount"_s, count } }), ZvToasts::Info);
}

// ---- view state ----

void PeppolBoxPageState::setTab(int tab)
{
    if (tab == m_tab || (tab != 0 && tab != 1))
        return;
    m_tab = tab;
    resetPage();
    // The selection holds ids picked in the other box, so it is dropped along with the page number
    // and the sort.
    clearSelection();
    m_sortKey = u"issued_at"_s;
    m_sortAscending = false;
    Q_EMIT tabChanged();
    Q_EMIT changed();
    refilter();
    Q_EMIT replayRows();
}

// Filters the rows in memory at once, without a request; the text goes to the server with the next
// load.
void PeppolBoxPageState::setSearch(const QString& search)
{
    if (search == m_search)
        return;
    m_search = search;
    resetPage();
    Q_EMIT filtersChanged();
    refilter();
}

// A new column starts ascending and the same column again turns the order round: "number", then
// "number" again, gives ascending, then descending.
void PeppolBoxPageState::sortBy(const QString& key)
{
    if (key == m_sortKey) {
        m_sortAscending = !m_sortAscending;
    } else {
        m_sortKey = key;
        m_sortAscending = true;
    }
    refilter();
}

// Another page leaves filters and order alone, so m_filtered is reused and only the slice is built
// again.
void PeppolBoxPageState::pageMoved()
{
    rebuildPage();
    Q_EMIT replayRows();
}

// A period needs both ends; if either one is not a valid date, the period is removed instead.
void PeppolBoxPageState::setPeriod(const QDate& start, const QDate& end)
{
    if (!start.isValid() || !end.isValid()) {
        clearPeriod();
        return;
    }
    m_period = std::pair(start, end);
    resetPage();
    Q_EMIT filtersChanged();
    refilter();
    Q_EMIT replayRows();
}

void PeppolBoxPageState::setPeriodRange(const ZvDateRange& range, int preset)
{
    if (preset == ZvDatePreset::All || !range.isValid()) {
        // Nothing is emitted when there was no period, so choosing "all" twice does not replay the
        // rows.
        if (m_period) {
            m_period.reset();
            resetPage();
            Q_EMIT filtersChanged();
            refilter();
            Q_EMIT replayRows();
        }
        return;
    }
    setPeriod(range.first, range.last);
}

QString PeppolBoxPageState::periodText() const
{
    if (!m_period)
        return {};
    return DocumentsCommon::fmtDate(m_period->first.startOfDay()) + u" → "_s + DocumentsCommon::fmtDate(m_period->second.startOfDay());
}

void PeppolBoxPageState::clearPeriod()
{
    if (!m_period)
        return;
    m_period.reset();
    Q_EMIT filtersChanged();
    refilter();
}

// Takes the whole filter panel in one go, so the rows are filtered once. An import filter that is
// not one of the two known values becomes "all", and a period with only one valid end is dropped.
void PeppolBoxPageState::applyFilters(const QString& status, const QString& importFilter, const QVariant& startValue, const QVariant& endValue)
{
    const QDate start = startValue.toDate();
    const QDate end = endValue.toDate();
    const std::optional<QString> nextStatus = status.isEmpty() ? std::nullopt : std::optional<QString>(status);
    const bool statusChanged = nextStatus != m_statusFilter;
    m_statusFilter = nextStatus;
    m_importFilter = importFilter == "imported"_L1 || importFilter == "not_imported"_L1 ? importFilter : u"all"_s;
    if (start.isValid() && end.isValid())
        m_period = std::pair(start, end);
    else
        m_period.reset();
    resetPage();
    Q_EMIT filtersChanged();
    refilter();
    // load() replays the rows itself once it ends, so the signal is sent here only when no load
    // follows.
    if (statusChanged)
        load();
    else
        Q_EMIT replayRows();
}

void PeppolBoxPageState::removeStatusFilter()
{
    if (!m_statusFilter)
        return;
    m_statusFilter.reset();
    Q_EMIT filtersChanged();
    refilter();
    load();
}

void PeppolBoxPageState::removeImportFilter()
{
    if (m_importFilter == "all"_L1)
        return;
    m_importFilter = u"all"_s;
    Q_EMIT filtersChanged();
    refilter();
}

// A period counts as one filter although it has two dates: status "error" with a period gives 2.
int PeppolBoxPageState::activeFilters() const
{
    return (m_statusFilter ? 1 : 0) + (m_importFilter != "all"_L1 ? 1 : 0) + (m_period ? 1 : 0);
}

QString PeppolBoxPageState::statusFilterLabel() const
{
    if (!m_statusFilter)
        return {};
    for (const PeppolStatus::Choice& option : PeppolStatus::filterOptions()) {
        if (option.key == *m_statusFilter)
            return option.label;
    }
    // A key that the options do not list is shown as it is rather than as an empty label.
    return *m_statusFilter;
}

QVariantList PeppolBoxPageState::filterOptions() const
{
    QVariantList out;
    for (const PeppolStatus::Choice& option : PeppolStatus::filterOptions())
        out.append(QVariantMap {
            { u"key"_s, option.key }, { u"label"_s, option.label }, { u"icon"_s, QVariant::fromValue(option.icon) }, { u"color"_s, option.color } });
    return out;
}

// Counts in the whole inbox, whatever the tab, the filters or the selection.
int PeppolBoxPageState::pendingCount() const
{
    return int(std::count_if(m_inbox.cbegin(), m_inbox.cend(), [](const PeppolDocument& doc) { return !PeppolRow(doc, true).imported(); }));
}

// An empty result means that the figure is not known, as with the other figures, so it can be told
// apart from a real 0.
std::optional<double> PeppolBoxPageState::kpiMonth() const
{
    if (!m_stats)
        return std::nullopt;
    return double(m_tab == 1 ? m_stats->outgoingThisMonth : m_stats->incomingThisMonth);
}

std::optional<double> PeppolBoxPageState::kpiPending() const
{
    if (m_tab == 1)
        return m_stats ? std::optional<double>(double(m_stats->usage.outgoingPending)) : std::nullopt;
    // The larger of the statistics and the rows not imported: unknown while the rows are not read (a first load that
    // failed), even once a poll has read the statistics.
    if (!m_boxesRead)
        return std::nullopt;
    // The two sources can be of different age: with 3 in the statistics and 5 rows not imported
    // the figure is 5.
    return double(std::max<qint64>(m_stats ? m_stats->pendingImport : 0, pendingCount()));
}

// Counts in the whole box of the tab, so choosing a filter does not change the figure.
std::optional<double> PeppolBoxPageState::kpiErrors() const
{
    if (!m_boxesRead)
        return std::nullopt;
    const bool incoming = m_tab == 0;
    const QList<PeppolDocument>& list = box();
    return double(std::count_if(list.cbegin(), list.cend(), [incoming](const PeppolDocument& doc) { return PeppolRow(doc, incoming).isError(); }));
}

std::optional<double> PeppolBoxPageState::kpiAverage() const
{
    if (!m_stats)
        return std::nullopt;
    return m_stats->monthlyAvg;
}

// ---- the pipeline ----

bool PeppolBoxPageState::inPeriod(const QDateTime& instant, QDate start, QDate end)
{
    // The end day runs to the next local midnight, whatever the length of that day (a clock change makes it 23 or 25 hours).
    return instant >= start.startOfDay() && instant <= end.addDays(1).startOfDay();
}

// Writes the amount as the search compares it, with a point and at least one decimal: 1250 gives
// "1250.0" and 12.5 gives "12.5". A search for "12,5" therefore does not match by amount.
QString PeppolBoxPageState::amountSearchText(double amount)
{
    QString text = QString::number(amount, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(u'.'))
        text += ".0"_L1;
    return text;
}

// Filters the current box, sorts what is left and rebuilds the page. It runs without waiting, so
// the list cannot be replaced while the kept indexes point into it.
void PeppolBoxPageState::refilter()
{
    const bool incoming = m_tab == 0;
    const QString q = m_search.trimmed().toLower();
    struct Kept {
        qsizetype index;
        qint64 date;
        QString text;
        double amount;
    };
    const QList<PeppolDocument>& list = box();
    std::vector<Kept> kept;
    kept.reserve(size_t(list.size()));
    const QString& sortKey = m_sortKey;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const PeppolDocument& doc = list.at(i);
        const PeppolRow row(doc, incoming);
        const std::optional<QDateTime> date = row.date();
        // A document without a date cannot be placed in a period, so it is hidden as soon as one
        // is set.
        if (m_period && (!date || !inPeriod(*date, m_period->first, m_period->second)))
            continue;
        if (m_statusFilter) {
            const QString& key = *m_statusFilter;
            // "imported" and "error" are questions put to the row; any other key is compared with
            // both the document's own state and the key of the status shown, and one match is
            // enough.
            if (key == "imported"_L1) {
                if (!row.imported())
                    continue;
            } else if (key == "error"_L1) {
                if (!row.isError())
                    continue;
            } else if (row.state() != key && row.status().key != key) {
                continue;
            }
        }
        // The import filter is kept when the tab changes but has no effect on sent documents.
        if (incoming && m_importFilter != "all"_L1) {
            const bool imported = row.imported();
            if ((m_importFilter == "not_imported"_L1 && imported) || (m_importFilter == "imported"_L1 && !imported))
                continue;
        }
        // The name is worked out only when there is a search, and then used again for the sort
        // below.
        std::optional<QString> name;
        if (!q.isEmpty()) {
            name = row.name();
            const bool found = name->toLower().contains(q) || row.vat().value_or(QString()).toLower().contains(q)
                || row.number().value_or(QString()).toLower().contains(q) || row.status().label.toLower().contains(q)
                || amountSearchText(row.amount()).contains(q);
            if (!found)
                continue;
        }
        Kept entry { i, 0, {}, 0.0 };
        if (sortKey == "number"_L1)
            entry.text = row.number().value_or(QString());
        else if (sortKey == "counterparty"_L1)
            entry.text = (name ? *name : row.name()).toLower();
        else if (sortKey == "total_amount"_L1)
            entry.amount = row.amount();
        else
            entry.date = peppolDateKey(date);
        kept.push_back(std::move(entry));
    }
    const bool byText = sortKey == "number"_L1 || sortKey == "counterparty"_L1;
    const bool byAmount = sortKey == "total_amount"_L1;
    // Equal dates are decided by id, so documents of the same instant keep one order between
    // loads. Texts compare character by character, which puts "10" before "9".
    auto less = [&](const Kept& a, const Kept& b) {
        if (byText)
            return QStringView(a.text).compare(QStringView(b.text), Qt::CaseSensitive) < 0;
        if (byAmount)
            return a.amount < b.amount;
        if (a.date != b.date)
            return a.date < b.date;
        return list.at(a.index).id < list.at(b.index).id;
    };
    // Descending swaps the two sides instead of reversing the result, so rows with an equal text
    // or amount keep the order of the box in both directions.
    if (m_sortAscending)
        std::stable_sort(kept.begin(), kept.end(), less);
    else
        std::stable_sort(kept.begin(), kept.end(), [&](const Kept& a, const Kept& b) { return less(b, a); });
    QList<PeppolDocument> out;
    out.reserve(qsizetype(kept.size()));
    // Flashed rows go first, in sorted order among themselves, and only if they passed the
    // filters; the loop after this one leaves them out so that none appears twice.
    if (!m_flashIds.isEmpty()) {
        for (const Kept& entry : kept) {
            if (m_flashIds.contains(list.at(entry.index).id))
                out.append(list.at(entry.index));
        }
    }
    for (const Kept& entry : kept) {
        if (m_flashIds.isEmpty() || !m_flashIds.contains(list.at(entry.index).id))
            out.append(list.at(entry.index));
    }
    m_filtered = std::move(out);
    rebuildPage();
}

// Makes the model's values for one row. `position` counts from the start of the page, not of the
// list. The avatar colour comes from the VAT number when there is one and otherwise from the name,
// and an empty state falls back to the key of the status.
QVariantMap PeppolBoxPageState::rowValues(const PeppolDocument& doc, int position) const
{
    const bool incoming = m_tab == 0;
    const PeppolRow row(doc, incoming);
    const PeppolStatus status = row.status();
    const QString name = row.name();
    const std::optional<QString> vat = row.vat();
    const std::optional<double> subtotal = row.subtotal();
    const std::optional<QString> logo = row.logo();
    const bool imported = row.imported();
    return {
        { u"id"_s, doc.id },
        { u"position"_s, position },
        { u"number"_s, row.number().value_or(u"-"_s) },
        { u"name"_s, name },
        { u"vat"_s, vat.value_or(QString()) },
        { u"logo"_s, logo.value_or(QString()) },
        { u"initials"_s, PeppolStatus::initials(name) },
        { u"avatarColor"_s, PeppolStatus::avatarColor(vat.value_or(name)) },
        { u"dateText"_s, DocumentsCommon::fmtDate(row.date()) },
        { u"amountText"_s, DocumentsCommon::fmtMoney(row.amount()) },
        { u"subtotalText"_s, subtotal ? DocumentsCommon::fmtMoney(*subtotal) : QString() },
        { u"statusKey"_s, status.key },
        { u"statusLabel"_s, status.label },
        { u"statusBackground"_s, status.background },
        { u"statusForeground"_s, status.foreground },
        { u"statusAccent"_s, status.accent },
        { u"statusIcon"_s, QVariant::fromValue(status.icon) },
        { u"stateText"_s, row.state().isEmpty() ? status.key : row.state() },
        { u"pending"_s, incoming && !imported },
        { u"imported"_s, imported },
        { u"importedNumber"_s, row.importedNumber().value_or(QString()) },
        { u"hasImportedDocument"_s, row.importedDocumentId().has_value() },
        { u"creditNote"_s, row.isCreditNote() },
        { u"duplicates"_s, row.duplicates() },
        { u"importing"_s, isActing(importAction(doc.id)) },
        { u"canMarkAs"_s, !PeppolStatus::manualStates(doc, incoming).isEmpty() },
    };
}

void PeppolBoxPageState::rebuildPage()
{
    const int n = int(m_filtered.size());
    auto [start, end] = pageSlice(n);
    // Also taken when no row is left: with n = 0 both ends become 0 and the model is emptied.
    if (start >= n) {
        // A page past the last row shows the first one; the page number stays as chosen.
        start = 0;
        end = std::min(n, perPage());
    }
    QVariantList rows;
    rows.reserve(end - start);
    for (int i = start; i < end; ++i)
        rows.append(rowValues(m_filtered.at(i), i - start));
    m_pageRows->replace(std::move(rows));
    Q_EMIT pagingChanged(); // the total follows the filters
    Q_EMIT rowsChanged();
}

// ---- selection ----

int PeppolBoxPageState::importableSelected() const
{
    if (m_tab != 0)
        return 0;
    return int(
        std::count_if(m_inbox.cbegin(), m_inbox.cend(), [this](const PeppolDocument& doc) { return isSelected(doc.id) && !PeppolRow(doc, true).imported(); }));
}

void PeppolBoxPageState::toggleSelected(qint64 id)
{
    setRowSelected(id, !isSelected(id));
}

// Replaces the selection rather than adding to it: ticking selects exactly the rows of the page
// shown, and unticking clears rows selected on other pages too.
void PeppolBoxPageState::selectPage(bool ticked)
{
    QList<qint64> ids;
    if (ticked) {
        for (const QVariant& row : m_pageRows->values())
            ids.append(row.toMap().value(u"id"_s).toLongLong());
    }
    setSelection(ids);
}

QVariantList PeppolBoxPageState::flashIds() const
{
    QVariantList out;
    for (qint64 id : m_flashIds)
        out.append(id);
    return out;
}

// ---- actions ----

std::optional<PeppolDocument> PeppolBoxPageState::findRow(qint64 id) const
{
    for (const QList<PeppolDocument>* list : { &m_inbox, &m_outbox }) {
        for (const PeppolDocument& doc : *list) {
            if (doc.id == id)
                return doc;
        }
    }
    return std::nullopt;
}

// The box on screen comes first, so an id present in both gives the row the user sees; the other
// box is only the fallback.
std::optional<PeppolDocument> PeppolBoxPageState::rowOfTab(qint64 id) const
{
    for (const PeppolDocument& doc : box()) {
        if (doc.id == id)
            return doc;
    }
    return findRow(id);
}

// Imports of single documents are left out on purpose of this test, as they are followed row by
// row through importing().
bool PeppolBoxPageState::busy() const
{
    return isActing(u"importAll"_s) || isActing(u"pdf"_s);
}

QSet<qint64> PeppolBoxPageState::importing() const
{
    QSet<qint64> ids;
    for (const QString& name : actions()) {
        // The colon in the prefix matters: "import:42" gives 42, while "importAll" does not start
        // with "import:" and is passed over.
        if (name.startsWith(kImportAction))
            ids.insert(QStringView(name).mid(kImportAction.size()).toLongLong());
    }
    return ids;
}

void PeppolBoxPageState::setDrawerOpen(bool open)
{
    if (m_drawerOpen == open)
        return;
    m_drawerOpen = open;
    Q_EMIT drawerOpenChanged();
}

// Names the file after the document's number when that leaves something usable. For document 42
// without a usable number the result is "peppol-42.pdf".
QString PeppolBoxPageState::pdfFileName(const PeppolDocument& doc, bool incoming)
{
    const QString fallback = u"peppol-%1.pdf"_s.arg(doc.id);
    const std::optional<QString> number = PeppolRow(doc, incoming).number();
    if (!number)
        return fallback;
    const QString cleaned = safePdfFileName(*number);
    // Takes off the four characters of ".pdf" so that the tests below look at the name alone.
    const QString stem = cleaned.chopped(4);
    // Nothing usable left once cleaned ("///", "..."): the id names the file.
    const bool nothingLeft = std::none_of(stem.cbegin(), stem.cend(), [](QChar c) { return c.isLetterOrNumber(); })
        || (stem == "document"_L1 && !number->contains("document"_L1, Qt::CaseInsensitive));
    if (nothingLeft)
        return fallback;
    // Windows opens a device, not a file, under "CON", "NUL", "COM1"... whatever the extension.
    if (peppolDeviceName(stem))
        return u"peppol-"_s + cleaned;
    return cleaned;
}

void PeppolBoxPageState::importDocument(qint64 id)
{
    importOne(id, true);
}

void PeppolBoxPageState::importWithoutConfirm(qint64 id)
{
    importOne(id, false);
}

// Imports one document, with or without the question, in demo or for real. importAllTask(),
// importSelectionTask() and the tours call it without the question and wait for it to end.
QCoro::Task<> PeppolBoxPageState::importOne(qint64 id, bool askFirst)
{
    const Guard alive = guard();
    // importFinished goes out on every way out while the page exists, including a refusal, an
    // unknown id or an import already running, so whoever waits for it is not left hanging.
    const auto finished = qScopeGuard([this, alive, id] {
        if (alive)
            Q_EMIT importFinished(id);
    });
    // The action name marks the import as running until its reload has ended, so a second call for
    // the same document stops here.
    if (isActing(importAction(id)))
        co_return;
    const std::optional<PeppolDocument> found = rowOfTab(id);
    if (!found)
        co_return;
    // A copy is kept because the question can stay open while a poll or another load replaces the
    // lists.
    const PeppolDocument doc = *found;
    if (askFirst) {
        const PeppolRow row(doc, true);
        ZvModalOptions options;
        options.content = QUrl(u"qrc:/Orvantis/Peppol/PeppolImportConfirm.qml"_s);
        options.title = u"Confirmer l'import"_s;
        options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF0ED));
        options.size = ZvModalSize::Sm;
        options.properties = {
            { u"supplier"_s, row.name() },
            { u"number"_s, row.number().value_or(u"-"_s) },
            { u"dateText"_s, DocumentsCommon::fmtDate(row.date()) },
            { u"totalText"_s, DocumentsCommon::fmtMoney(row.amount()) },
            { u"duplicates"_s, row.duplicates() },
        };
        // A second click while the question is open asks nothing more.
        if (m_confirming.contains(id))
            co_return;
        // Entered before the wait and removed right after it, ahead of the test of the answer; an
        // id left in the set would block every later question for that document.
        m_confirming.insert(id);
        // Closing the modal any other way than with "Importer" answers no.
        const QVariant answer = co_await modal(options);
        if (!alive)
            co_return;
        m_confirming.remove(id);
        if (!answer.isValid() || !answer.toBool())
            co_return;
    }
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // The row shows its import until the reload that follows it has answered: the import and that reload are one action.
    if (demoActive()) {
        (void)co_await act(
            [=, this]() -> QCoro::Task<> {
                co_await m_demo->simulateImport(doc, repos);
                co_await load(true);
            },
            zvTr(u"L'import a échoué."_s), { .name = importAction(id), .success = zvTr(u"Import simulé en démo"_s) });
        co_return;
    }
    const std::optional<ApiAck> ack = co_await act(
        [=, this]() -> QCoro::Task<ApiAck> {
            const ApiAck answer = co_await repos->peppol.importInbox(id);
            co_await load(true); // whatever the answer: a refusal may follow an import made elsewhere
            co_return answer;
        },
        zvTr(u"L'import a échoué."_s), { .name = importAction(id), .success = zvTr(u"Document Peppol importé avec succès"_s) });
    // No acknowledgement means that the import failed, and then the shell has nothing new to read.
    if (ack)
        Q_EMIT shellRefreshRequested();
}

void PeppolBoxPageState::importAll()
{
    importAllTask();
}

// Asks once for all pending documents, whatever the tab, filters or selection. The server does
// them in one request; the demo imports them one after the other.
QCoro::Task<> PeppolBoxPageState::importAllTask()
{
    const Guard alive = guard();
    const int pending = pendingCount();
    if (pending == 0)
        co_return;
    ZvConfirmOptions options;
    options.title = u"Tout importer"_s;
    options.message = u"{pending} document(s) Peppol non importés seront importés comme achats."_s;
    options.textValues = { { u"pending"_s, pending } };
    options.confirmLabel = u"Tout importer"_s;
    options.type = ZvConfirmType::Info;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF0ED));
    const bool accepted = co_await confirm(options);
    if (!alive || !accepted)
        co_return;
    if (demoActive()) {
        // The ids are gathered first, because each simulated import reloads m_inbox and would pull
        // the list away from under a loop over it.
        QList<qint64> ids;
        for (const PeppolDocument& doc : m_inbox) {
            if (!PeppolRow(doc, true).imported())
                ids.append(doc.id);
        }
        for (qint64 id : ids) {
            if (!alive)
                co_return;
            co_await importOne(id, false);
        }
        co_return;
    }
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // The name "importAll" is the one busy() looks for, so polling stays off until the import and
    // its reload are over.
    const std::optional<ApiAck> ack = co_await act(
        [=, this]() -> QCoro::Task<ApiAck> {
            const ApiAck answer = co_await repos->peppol.importAll();
            co_await load(true);
            co_return answer;
        },
        zvTr(u"L'import a échoué."_s), { .name = u"importAll"_s });
    if (!ack)
        co_return;
    // The server's own message is preferred, and the general text is used when it sends none. That
    // is why the action is given no success text, which would make a second toast.
    toast(ack->message.isEmpty() ? zvTr(u"Import lancé"_s) : ack->message, ZvToasts::Success);
    Q_EMIT shellRefreshRequested();
}

void PeppolBoxPageState::importSelection()
{
    importSelectionTask();
}

// The ids are fixed before the question is asked, so what is imported is what was announced, even
// if the selection changes meanwhile.
QCoro::Task<> PeppolBoxPageState::importSelectionTask()
{
    const Guard alive = guard();
    QList<qint64> ids;
    for (const PeppolDocument& doc : box()) {
        if (isSelected(doc.id) && !PeppolRow(doc, m_tab == 0).imported())
            ids.append(doc.id);
    }
    if (ids.isEmpty())
        co_return;
    ZvConfirmOptions options;
    options.title = u"Importer la sélection"_s;
    options.message = u"{rowsCount} document(s) seront importés comme achats."_s;
    options.textValues = { { u"rowsCount"_s, ids.size() } };
    options.confirmLabel = u"Importer"_s;
    options.type = ZvConfirmType::Info;
    const bool accepted = co_await confirm(options);
    if (!alive || !accepted)
        co_return;
    for (qint64 id : ids) {
        // One import at a time, each with its own reload. A document that fails does not stop
        // those after it, as the result is not looked at here.
        co_await importOne(id, false);
        if (!alive)
            co_return;
    }
    // The selection is cleared only after the last import, so the rows stay ticked while the work
    // goes on.
    clearSelection();
}

void PeppolBoxPageState::changeState(qint64 id, const QString& key, const QString& label)
{
    changeStateTask(id, key, label);
}

// An id that is no longer in either box gives an empty list, so the menu has nothing to offer.
QVariantList PeppolBoxPageState::manualStatesFor(qint64 id) const
{
    QVariantList out;
    const std::optional<PeppolDocument> doc = rowOfTab(id);
    if (!doc)
        return out;
    for (const PeppolStatus::Choice& choice : PeppolStatus::manualStates(*doc, m_tab == 0))
        out.append(QVariantMap {
            { u"key"_s, choice.key }, { u"label"_s, choice.label }, { u"icon"_s, QVariant::fromValue(choice.icon) }, { u"color"_s, choice.color } });
    return out;
}

// Key and label are taken by value, since the coroutine goes on after the caller's strings may be
// gone.
QCoro::Task<> PeppolBoxPageState::changeStateTask(qint64 id, QString key, QString label)
{
    const Guard alive = guard();
    const std::optional<PeppolDocument> doc = rowOfTab(id);
    if (!doc)
        co_return;
    ZvConfirmOptions options;
    options.title = u"Changer le statut"_s;
    options.message = u"Le document {number} passera au statut « {label} »."_s;
    // The status's name as the menu writes it, in the language of the moment the question is drawn.
    const auto labelNow = [doc = *doc, incoming = m_tab == 0, key, label] {
        for (const PeppolStatus::Choice& choice : PeppolStatus::manualStates(doc, incoming)) {
            if (choice.key == key)
                return choice.label;
        }
        return label;
    };
    options.textValues = { { u"number"_s, PeppolRow(*doc, m_tab == 0).number().value_or(QString()) }, { u"label"_s, zvLater(labelNow) } };
    options.confirmLabel = u"Confirmer"_s;
    // Refusing and annulling are asked as a warning, the other changes as plain information.
    options.type = key == "refused"_L1 || key == "annulled"_L1 ? ZvConfirmType::Warning : ZvConfirmType::Info;
    const bool accepted = co_await confirm(options);
    if (!alive || !accepted)
        co_return;
    if (demoActive()) {
        toast(zvTr(u"Changement de statut simulé en démo"_s), ZvToasts::Info);
        co_return;
    }
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const std::optional<ApiAck> ack
        = co_await act([=] { return repos->peppol.markAs(id, key); }, zvTr(u"L'action a échoué."_s), { .name = u"markAs:"_s + QString::number(id) });
    if (!ack)
        co_return;
    toast(ack->message.isEmpty() ? zvTr(u"Statut mis à jour"_s) : ack->message, ZvToasts::Success);
    // The new status is read back from the server instead of being written into the row here.
    co_await load(true);
}

void PeppolBoxPageState::openPdf(qint64 id)
{
    openPdfTask(id);
}

QCoro::Task<> PeppolBoxPageState::openPdfTask(qint64 id)
{
    const Guard alive = guard();
    if (demoActive()) {
        toast(zvTr(u"Aperçu PDF indisponible sur les documents de démonstration."_s), ZvToasts::Info);
        co_return;
    }
    const std::optional<PeppolDocument> doc = rowOfTab(id);
    Repositories* repos = repositories();
    if (!doc || !repos || !context())
        co_return;
    // Worked out before the wait, while the tab is still the one the row was clicked in.
    const QString fileName = pdfFileName(*doc, m_tab == 0);
    // Runs under the name "pdf", which busy() checks, so polling pauses while the file is on its
    // way.
    const std::optional<QByteArray> bytes = co_await act([=] { return repos->peppol.inboxPdf(id); }, zvTr(u"Aperçu PDF indisponible."_s), { .name = u"pdf"_s });
    if (bytes && context())
        openPdfBytes(*bytes, fileName, context()->urlOpener());
}

// Opens the document created from this one, by that document's own id: 7 leads to
// "/documents/purchases/7" on the received tab and "/documents/invoices/7" on the sent tab.
// Without a created document nothing happens.
void PeppolBoxPageState::openDocument(qint64 id)
{
    const std::optional<PeppolDocument> doc = rowOfTab(id);
    if (!doc)
        return;
    const std::optional<qint64> created = PeppolRow(*doc, m_tab == 0).importedDocumentId();
    if (!created)
        return;
    go((m_tab == 0 ? u"/documents/purchases/%1"_s : u"/documents/invoices/%1"_s).arg(*created));
}

void PeppolBoxPageState::openSettings()
{
    go(u"/settings/peppol"_s);
}

void PeppolBoxPageState::openDrawer(qint64 id)
{
    openDrawerTask(id);
}

// Ends only when the drawer has closed, so a caller that waits for it waits for the user or for
// closeDrawer().
QCoro::Task<> PeppolBoxPageState::openDrawerTask(qint64 id)
{
    const Guard alive = guard();
    const std::optional<PeppolDocument> doc = rowOfTab(id);
    if (!doc || !context())
        co_return;
    const bool incoming = m_tab == 0;
    const PeppolRow row(*doc, incoming);
    ZvPanelOptions layer;
    layer.content = QUrl(u"qrc:/Orvantis/Peppol/PeppolDetailDrawer.qml"_s);
    // These values are set once at opening: the drawer gets a copy of the document, and canImport
    // tells how things stood at that moment.
    layer.properties = {
        { u"pageState"_s, QVariant::fromValue(static_cast<QObject*>(this)) },
        { u"document"_s, QVariant::fromValue(*doc) },
        { u"incoming"_s, incoming },
        { u"canImport"_s, incoming && !row.imported() },
        { u"canOpenDocument"_s, row.importedDocumentId().has_value() },
    };
    layer.dismissible = true;
    setDrawerOpen(true);
    ZvModalRequest* request = context()->overlays().openLayer(layer);
    // Kept so that closeDrawer() can end this same request from elsewhere.
    m_drawerRequest = request;
    co_await awaitZvOverlay(request);
    if (alive)
        setDrawerOpen(false);
}

// Only dismisses the request; the wait in openDrawerTask() then returns and sets drawerOpen back
// to false. A request already done is left alone, so a second call has no effect.
void PeppolBoxPageState::closeDrawer()
{
    if (m_drawerRequest && !m_drawerRequest->isDone())
        m_drawerRequest->dismiss();
}

// ---- the tours' handle ----

void PeppolBoxDemoHandle::setTab(int tab)
{
    if (m_pageState)
        m_pageState->setTab(tab);
}

QCoro::Task<> PeppolBoxDemoHandle::openDrawer(qint64 id)
{
    // A QPointer becomes null when the page is destroyed, so a tour that goes on after the page
    // has gone stops here quietly.
    QPointer<PeppolBoxPageState> state = m_pageState;
    if (!state || !state->findRow(id))
        co_return;
    co_await state->openDrawerTask(id);
}

// Imports without the question, as a tour has nobody to answer it, and closes an open drawer
// first. An unknown id ends the step after that.
QCoro::Task<> PeppolBoxDemoHandle::importRow(qint64 id)
{
    QPointer<PeppolBoxPageState> state = m_pageState;
    if (!state)
        co_return;
    if (state->drawerOpen())
        state->closeDrawer();
    if (!state->findRow(id))
        co_return;
    co_await state->importOne(id, false);
}

void PeppolBoxDemoHandle::openDocument(qint64 id)
{
    if (m_pageState)
        m_pageState->openCreatedDocument(id);
}

#include "moc_peppol_box_state.cpp"
