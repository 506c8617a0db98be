#pragma once

#include "page_state.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <utility>

/**
 * The base of every list page: the page of rows shown and its size, the number of rows over all pages, and the
 * selection, a set of row ids that outlives paging and reloading. What a new page means is the kind's: a list read
 * whole slices it in memory, a list paged by the backend loads it (`pageMoved`).
 * The page is 1-based; a new page size goes back to page 1. `total` is the kind's: the rows over all pages, the
 * backend's count or the rows that pass the filters.
 */
class PagedListState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A list page's state is one of its kinds.")

    Q_PROPERTY(int page READ page WRITE setPage NOTIFY pagingChanged)
    Q_PROPERTY(int perPage READ perPage WRITE setPerPage NOTIFY pagingChanged)
    Q_PROPERTY(QVariantList perPageChoices READ perPageChoices CONSTANT)
    /** The rows over all pages. */
    Q_PROPERTY(int total READ total NOTIFY pagingChanged)
    /** The number of pages: of `total` rows (1 for none), or the backend's own count when it gives one (`setPageCount`). */
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pagingChanged)
    /** The selected ids in ascending order. */
    Q_PROPERTY(QVariantList selectedIds READ selectedIdList WRITE setSelectedIdList NOTIFY selectionChanged)
    Q_PROPERTY(int selectionCount READ selectionCount NOTIFY selectionChanged)
    /** The page's address asks for its create form ("?create=1"): the page binds its route's `create` here. */
    Q_PROPERTY(bool openCreate READ openCreate WRITE setOpenCreate NOTIFY openCreateChanged)

public:
    /** The page size a list starts with and the sizes its pagination offers. */
    explicit PagedListState(int perPage = 25, QList<int> perPageChoices = { 10, 25, 50, 100 }, QObject* parent = nullptr);

    [[nodiscard]] int page() const { return m_page; }
    /** Another page (below 1 or the same: nothing); `pageMoved` follows. */
    void setPage(int page);
    [[nodiscard]] int perPage() const { return m_perPage; }
    /** Another page size (below 1 or the same on page 1: nothing), back to page 1; `pageMoved` follows. */
    void setPerPage(int perPage);
    [[nodiscard]] QVariantList perPageChoices() const;

    [[nodiscard]] virtual int total() const { return m_total; }
    [[nodiscard]] int pageCount() const;
    /** The first row of the current page and the end of its slice, among `count` rows (both `count` beyond the end). */
    [[nodiscard]] std::pair<int, int> pageSlice(int count) const;

    [[nodiscard]] const QSet<qint64>& selected() const { return m_selected; }
    /** The selected ids in the order they were chosen. */
    [[nodiscard]] const QList<qint64>& selectionOrder() const { return m_selectionOrder; }
    [[nodiscard]] int selectionCount() const { return int(m_selected.size()); }
    Q_INVOKABLE bool isSelected(qint64 id) const { return m_selected.contains(id); }
    Q_INVOKABLE void setRowSelected(qint64 id, bool selected);
    Q_INVOKABLE void clearSelection();
    [[nodiscard]] QVariantList selectedIdList() const;
    /** The ids become the selection (a table's boxes); the same set: nothing. */
    void setSelectedIdList(const QVariantList& ids);
    /** The selection becomes these ids, in this order. */
    void setSelection(const QList<qint64>& ids);

    [[nodiscard]] bool openCreate() const { return m_openCreate; }
    void setOpenCreate(bool open);

Q_SIGNALS:
    void pagingChanged();
    void selectionChanged();
    void openCreateChanged();

protected:
    /** The page or its size changed (after `pagingChanged`): the kind shows the rows of the new page. */
    virtual void pageMoved() { }
    /** The backend's count of rows over all pages (a list paged by the backend). */
    void setTotal(int total);
    /** The backend's count of pages, for a backend that gives its last page and no count of rows (at least 1). */
    void setPageCount(int pageCount);
    /** Sets the page without `pageMoved` (a new search goes back to page 1; a reload brought fewer pages). */
    void resetPage(int page = 1);
    /** The page brought back within the pages of `total` (after a load that left fewer rows); whether it moved. */
    bool clampPage();

    /**
     * The address's create form: a kind whose page has one opens it here. Called once, and only when `openCreate`
     * is set, after `askCreateFromRoute`, once the window has drawn the page's next frame (the page's rows are on
     * screen by then; from the event loop when the page is on no shown window).
     */
    virtual void createFromRoute() { }
    /**
     * Where the kind hears the address's create request: its `contextReady` (every input of the page is bound by
     * then), or the end of its first load when the form needs the list. Only the first call counts.
     */
    void askCreateFromRoute();

private:
    int m_page = 1;
    int m_perPage;
    int m_total = 0;
    std::optional<int> m_pageCount; // the backend's, when it counts pages instead of rows
    QList<int> m_perPageChoices;
    QSet<qint64> m_selected;
    QList<qint64> m_selectionOrder;
    bool m_openCreate = false;
    bool m_createAsked = false;
};
