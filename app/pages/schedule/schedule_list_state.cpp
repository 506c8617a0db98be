/*
 * Feeds one page of rows to a table model: a load, search, sort or page move ends in refreshRows,
 * which rebuilds the index order when asked and shows one slice of it. A load takes a new
 * generation, awaits the kind's read, and runs the returned store step if that generation is still
 * current. The detail fetches then start under the same guard, so a newer load outdates them too.
 * The order holds indices into the listed records, so it has to be rebuilt once those change.
 */
#include "schedule_list_state.h"

#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/schedule/zv_schedule_kit.h"

#include <QColor>

using namespace Qt::StringLiterals;

ScheduleListState::ScheduleListState(ZvRowsModel* rows, QObject* parent)
    : PagedListState(25, { 25, 50, 100 }, parent)
    , m_rows(rows)
{
    m_rows->setParent(this);
    m_sort.key = u"created_at"_s;
    m_sort.ascending = false;
    setLoading(true); // until the first load has answered
    // Set on the model directly: refreshRows would call computeOrder and showRows, pure virtuals
    // with no override to reach while this constructor runs.
    m_rows->setLoading(true);
}

ScheduleListState::~ScheduleListState() = default;

void ScheduleListState::contextReady()
{
    load(true);
    askCreateFromRoute();
}

void ScheduleListState::refreshRows(bool refilter)
{
    // A page move passes false and reuses the order; this comes before pageSlice, which needs the
    // new size.
    if (refilter)
        m_order = computeOrder();
    m_rows->setLoading(loading());
    const auto [from, to] = pageSlice(int(m_order.size()));
    showRows(m_rows, from, to);
    if (refilter)
        Q_EMIT pagingChanged(); // the total follows the filters
    Q_EMIT changed();
}

void ScheduleListState::reloadFromFirstPage(bool initial)
{
    resetPage(1);
    load(initial);
}

void ScheduleListState::refilterFromFirstPage()
{
    resetPage(1);
    refreshRows();
}

void ScheduleListState::setSearch(const QString& text)
{
    if (text == m_search)
        return;
    m_search = text;
    refilterFromFirstPage();
}

void ScheduleListState::setSort(const QString& key, bool ascending)
{
    // The current page is kept, unlike after a search: the same rows pass, in another order.
    m_sort.key = key;
    m_sort.ascending = ascending;
    refreshRows();
}

void ScheduleListState::load(bool initial)
{
    loadTask(initial);
}

QCoro::Task<> ScheduleListState::loadTask(bool initial)
{
    const Guard g = newGeneration();
    if (initial)
        setLoading(true);
    setError(std::nullopt);
    refreshRows();
    if (!repositories())
        co_return;
    ++m_loadCount;
    // The failure is kept rather than handled in the catch, so that one guard check drops an
    // outdated error and an outdated answer alike.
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
        // A refused session ends the sign-in (no message, the page stays as it is); else the backend's message or
        // the kind's fallback.
        std::optional<QString> message = report(failure, loadFailureText(), PageContext::Report::Quiet);
        if (!message)
            co_return;
        setError(std::move(message));
        setLoading(false);
        m_statsRead = false;
        refreshRows();
        Q_EMIT loaded();
        co_return;
    }
    store();
    m_statsRead = true;
    setLoading(false);
    ++m_revision;
    refreshRows();
    Q_EMIT loaded();
    // Not awaited, so the load ends while these run; sharing g keeps them all valid until the next
    // load.
    for (qint64 id : detailIds())
        fetchDetail(id, g);
}

QCoro::Task<> ScheduleListState::fetchDetail(qint64 id, Guard guard)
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
        (void)report(failure, QString(), PageContext::Report::Quiet);
        co_return;
    }
    store();
    // Refilters as well, since the full record can change whether the row passes the search and
    // where it sorts.
    refreshRows();
    Q_EMIT detailArrived(id);
}

QVariantMap ScheduleListState::statusTone(const QString& status)
{
    // Any other status keeps these greys. The values are 0xAARRGGBB: 0xFF047857 is opaque, with
    // red 4, green 120 and blue 87.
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

QString ScheduleListState::statusLabel(const QVariant& status)
{
    if (!status.isValid() || status.isNull() || status.toString().isEmpty())
        return u"-"_s;
    return schedLabelOf(kPlanStatusLabels(), status.toString());
}

#include "moc_schedule_list_state.cpp"
