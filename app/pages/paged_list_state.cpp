/*
 * Keeps a list's current page, page size, page count and row selection, and emits a signal when
 * one of them really changes. Moves made through setPage and setPerPage emit pagingChanged and
 * then call pageMoved, so a derived class can show the new rows; resetPage and clampPage emit the
 * signal alone. The selection is held twice, as a set for quick membership tests and as a list for
 * the order of choice, and both must change together.
 */
#include "paged_list_state.h"

#include "after_next_frame.h"

#include <algorithm>

PagedListState::PagedListState(int perPage, QList<int> perPageChoices, QObject* parent)
    : PageState(parent)
    , m_perPage(std::max(1, perPage))
    , m_perPageChoices(std::move(perPageChoices))
{
}

void PagedListState::setPage(int page)
{
    if (page < 1 || page == m_page)
        return;
    m_page = page;
    Q_EMIT pagingChanged();
    pageMoved();
}

void PagedListState::setPerPage(int perPage)
{
    if (perPage < 1 || (perPage == m_perPage && m_page == 1))
        return;
    m_perPage = perPage;
    m_page = 1;
    Q_EMIT pagingChanged();
    pageMoved();
}

QVariantList PagedListState::perPageChoices() const
{
    QVariantList out;
    out.reserve(m_perPageChoices.size());
    for (int choice : m_perPageChoices)
        out.append(choice);
    return out;
}

int PagedListState::pageCount() const
{
    if (m_pageCount)
        return *m_pageCount;
    const int rows = std::max(0, total());
    // Rounds up: 51 rows at 25 a page give (51 + 24) / 25 = 3. No rows give 0, raised to 1.
    return std::max(1, (rows + m_perPage - 1) / m_perPage);
}

std::pair<int, int> PagedListState::pageSlice(int count) const
{
    // The product is taken in 64 bits so that a high page number cannot overflow. With 60 rows at
    // 25 a page, page 3 gives 50 to 60 and page 4 gives 60 to 60, an empty slice. `count` must not
    // be negative, or the clamp's bounds would cross.
    const qint64 first = std::clamp<qint64>(qint64(m_page - 1) * m_perPage, 0, count);
    const qint64 end = std::clamp<qint64>(first + m_perPage, 0, count);
    return { int(first), int(end) };
}

void PagedListState::setTotal(int total)
{
    if (total == m_total)
        return;
    m_total = total;
    Q_EMIT pagingChanged();
}

void PagedListState::setPageCount(int pageCount)
{
    pageCount = std::max(1, pageCount);
    // An unset count equals no number, so the first call stores and signals even for 1; from then
    // on pageCount no longer looks at the total.
    if (m_pageCount == pageCount)
        return;
    m_pageCount = pageCount;
    Q_EMIT pagingChanged();
}

void PagedListState::resetPage(int page)
{
    page = std::max(1, page);
    if (page == m_page)
        return;
    m_page = page;
    Q_EMIT pagingChanged();
}

bool PagedListState::clampPage()
{
    const int last = pageCount();
    if (m_page <= last)
        return false;
    resetPage(last);
    return true;
}

void PagedListState::setRowSelected(qint64 id, bool selected)
{
    // Also keeps an id from being appended to the order twice.
    if (selected == m_selected.contains(id))
        return;
    if (selected) {
        m_selected.insert(id);
        m_selectionOrder.append(id);
    } else {
        m_selected.remove(id);
        m_selectionOrder.removeOne(id);
    }
    Q_EMIT selectionChanged();
}

void PagedListState::clearSelection()
{
    if (m_selected.isEmpty())
        return;
    m_selected.clear();
    m_selectionOrder.clear();
    Q_EMIT selectionChanged();
}

QVariantList PagedListState::selectedIdList() const
{
    // Sorts a copy, since m_selectionOrder must keep the order of choice.
    QList<qint64> ids = m_selectionOrder;
    std::sort(ids.begin(), ids.end());
    QVariantList out;
    out.reserve(ids.size());
    for (qint64 id : ids)
        out.append(id);
    return out;
}

void PagedListState::setSelectedIdList(const QVariantList& ids)
{
    QList<qint64> list;
    list.reserve(ids.size());
    for (const QVariant& id : ids)
        list.append(id.toLongLong());
    setSelection(list);
}

void PagedListState::setSelection(const QList<qint64>& ids)
{
    QSet<qint64> set;
    QList<qint64> order;
    // A repeated id keeps its first place: 5, 2, 5 becomes 5, 2.
    for (qint64 id : ids) {
        if (!set.contains(id)) {
            set.insert(id);
            order.append(id);
        }
    }
    if (set == m_selected)
        return;
    m_selected = std::move(set);
    m_selectionOrder = std::move(order);
    Q_EMIT selectionChanged();
}

void PagedListState::setOpenCreate(bool open)
{
    if (m_openCreate == open)
        return;
    m_openCreate = open;
    Q_EMIT openCreateChanged();
}

void PagedListState::askCreateFromRoute()
{
    if (m_createAsked)
        return;
    m_createAsked = true;
    // After the page's next frame, as a click on its create button would open it: the rows come on screen first.
    afterNextFrame(this, [this] {
        // Checked only now, as the request may have been set or withdrawn while waiting for the
        // frame.
        if (m_openCreate)
            createFromRoute();
    });
}

#include "moc_paged_list_state.cpp"
