/*
 * Runs a searchable, sortable, paged list whose content comes from the subclass. load() reads the
 * list through readList(), refreshRows() turns it into an order and shows one page of it, then
 * fetchDetail() completes single rows. The search, sort and paging setters work on what is already
 * loaded and send no request. A guard made for each load is tested after each read, so an outdated
 * answer changes nothing.
 */
#include "sched_list_state.h"

#include "core/api_exception.h"
#include "sched_kit.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QColor>
#include <QTimer>

using namespace Qt::StringLiterals;

SchedListState::SchedListState(ZvRowsModel* rows, QObject* parent)
    : PageState(parent)
    , m_rows(rows)
{
    // The state takes ownership of the rows model, which is destroyed with it.
    m_rows->setParent(this);
    m_sort.key = u"created_at"_s;
    m_sort.ascending = false;
    m_rows->setLoading(true);
}

SchedListState::~SchedListState() = default;

void SchedListState::componentComplete()
{
    PageState::componentComplete();
    if (m_started)
        return;
    // The flag keeps a second completion from loading again.
    m_started = true;
    load(true);
    // The zero timer lets the current completion finish before the creation opens, and the call is
    // dropped if the state is destroyed first.
    if (m_openCreate)
        QTimer::singleShot(0, this, [this] { requestCreate(); });
}

// The value is read once, in componentComplete(); setting it later only emits the signal.
void SchedListState::setOpenCreate(bool open)
{
    if (m_openCreate == open)
        return;
    m_openCreate = open;
    Q_EMIT changed();
}

std::pair<qsizetype, qsizetype> SchedListState::pageSpan() const
{
    const qsizetype from = qsizetype(m_page - 1) * m_perPage;
    // With 25 rows and 10 per page, page 3 gives 20 to 25. Page 4 would start at 30, so it gives
    // an empty span, as does an empty list.
    if (from < 0 || from >= m_order.size())
        return { 0, 0 };
    return { from, std::min<qsizetype>(m_order.size(), from + m_perPage) };
}

// With refilter false the stored order is kept and only the visible slice moves, which is enough
// for a page change.
void SchedListState::refreshRows(bool refilter)
{
    if (refilter)
        m_order = computeOrder();
    m_rows->setLoading(m_loading);
    const auto [from, to] = pageSpan();
    showRows(m_rows, from, to);
    Q_EMIT changed();
}

void SchedListState::setPage(int page)
{
    const int value = std::max(1, page);
    if (value == m_page)
        return;
    m_page = value;
    refreshRows(false);
}

void SchedListState::setPerPage(int perPage)
{
    // The same size is still accepted away from page 1, since it then brings the list back to the
    // first page.
    if (perPage <= 0 || (perPage == m_perPage && m_page == 1))
        return;
    m_perPage = perPage;
    m_page = 1;
    refreshRows(false);
}

void SchedListState::reloadFromFirstPage(bool initial)
{
    m_page = 1;
    load(initial);
}

void SchedListState::refilterFromFirstPage()
{
    m_page = 1;
    refreshRows();
}

void SchedListState::setSearch(const QString& text)
{
    if (text == m_search)
        return;
    m_search = text;
    refilterFromFirstPage();
}

void SchedListState::setSort(const QString& key, bool ascending)
{
    m_sort.key = key;
    m_sort.ascending = ascending;
    refreshRows();
}

void SchedListState::load(bool initial)
{
    loadTask(initial);
}

QCoro::Task<> SchedListState::loadTask(bool initial)
{
    const Guard g = newGeneration();
    // A later reload does not raise the flag, so the rows do not turn into a loading state.
    if (initial)
        m_loading = true;
    m_error.reset();
    refreshRows();
    if (!repositories())
        co_return;
    ++m_loadCount;
    std::exception_ptr failure;
    Apply store;
    try {
        store = co_await readList();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!g)
        co_return;
    if (failure) {
        // A refused session is only reported: no error is set on the list and loaded() is not
        // emitted.
        if (readApiFailure(failure).unauthorized()) {
            (void)report(failure);
            co_return;
        }
        m_loading = false;
        m_error = SchedLoadError::messageOr(failure, loadFailureText());
        refreshRows();
        Q_EMIT loaded();
        co_return;
    }
    // The subclass's result is stored only here, once the guard and the failure have been checked.
    store();
    m_loading = false;
    ++m_revision;
    refreshRows();
    Q_EMIT loaded();
    // The details are not awaited, so they run side by side and each refreshes the rows as it
    // arrives. They share this load's guard.
    for (qint64 id : detailIds())
        fetchDetail(id, g);
}

QCoro::Task<> SchedListState::fetchDetail(qint64 id, Guard guard)
{
    if (!repositories())
        co_return;
    std::exception_ptr failure;
    Apply store;
    try {
        store = co_await readDetail(id);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!guard)
        co_return;
    if (failure) {
        // A failed detail leaves the list row, but a refused session still ends the sign-in.
        if (readApiFailure(failure).unauthorized())
            (void)report(failure);
        co_return;
    }
    store();
    refreshRows();
    Q_EMIT detailArrived(id);
}

QVariantMap SchedListState::statusTone(const QString& status)
{
    // A status not matched below keeps these greys.
    QRgb bg = 0xFFF3F4F6, text = 0xFF4B5563, accent = 0xFF9CA3AF;
    if (status == "active"_L1) {
        bg = 0xFFD1FAE5, text = 0xFF047857, accent = 0xFF10B981;
    } else if (status == "completed"_L1) {
        bg = 0xFFDBEAFE, text = 0xFF1D4ED8, accent = 0xFF3B82F6;
    } else if (status == "cancelled"_L1) {
        bg = 0xFFFEE2E2, text = 0xFFB91C1C, accent = 0xFFEF4444;
    } else if (status == "paused"_L1) {
        bg = 0xFFFEF3C7, text = 0xFFB45309, accent = 0xFFF59E0B;
    }
    return { { u"background"_s, QColor::fromRgba(bg) }, { u"text"_s, QColor::fromRgba(text) }, { u"accent"_s, QColor::fromRgba(accent) } };
}

QString SchedListState::statusLabel(const QVariant& status)
{
    if (!status.isValid() || status.isNull() || status.toString().isEmpty())
        return u"-"_s;
    return schedLabelOf(kPlanStatusLabels(), status.toString());
}

#include "moc_sched_list_state.cpp"
