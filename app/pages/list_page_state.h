#pragma once

#include "data/models/api_ack.h"
#include "data/models/paginated.h"
#include "data/repositories/every_page.h"
#include "list_filters.h"
#include "paged_list_state.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/data_table/zv_sort.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

/**
 * The shared state of the list pages read whole (parties, products): loads the rows of the search text through its
 * kind, then filters, sorts, pages and selects them in memory. The paging and the selection are the base's; the
 * selection outlives paging, searching, filtering and reloading. Every change raises `changed` once, so the page
 * redraws once.
 * Loads carry a generation: the answer of a load that a newer one replaced is dropped. Its one input is the page's
 * context (PageState); the first load starts when the context is there (`contextReady`), or with `start`.
 * Kinds derive from ListPageRows<T>, which holds the rows and maps these index-based hooks onto T.
 * The rows of the current page are a model (`pageRows`) refreshed where the rows, the filters, the sort or the page
 * change; the selection is not part of the rows (views read it through `selectedIds` and `isSelected`), so choosing
 * rows leaves the model alone.
 * A kind whose rows carry tags names their taggable type: the page then has a tag side (over the context's tags) and
 * the tags of its rows; without one there is no tag side (`tagState` is null) and the rows have no tags.
 */
class ListPageState : public PagedListState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A list page's state is one of its kinds.")

    Q_PROPERTY(QString search READ search NOTIFY changed)
    /** Section key → list of values; "sort" holds "<key>_asc|desc". */
    Q_PROPERTY(QVariantMap filters READ filtersValue NOTIFY changed)
    Q_PROPERTY(QVariantMap defaultFilters READ defaultFiltersValue CONSTANT)
    /** The sort set by a column header; none until one is clicked. */
    Q_PROPERTY(ZvSort sort READ sort NOTIFY changed)
    /** The sort in force: the header's, else the one of the filters. */
    Q_PROPERTY(ZvSort effectiveSort READ effectiveSort NOTIFY changed)
    /** The number of loaded rows. */
    Q_PROPERTY(int rowCount READ rowCount NOTIFY changed)
    /** The rows of the current page (the kind's values, keyed by their id). */
    Q_PROPERTY(ZvRowsModel* pageRows READ pageRowModel CONSTANT)
    /** The tag side of a list whose rows carry tags; null for one without. */
    Q_PROPERTY(TagsAwareState* tagState READ tagState CONSTANT)

public:
    /** A list whose rows carry no tags. */
    explicit ListPageState(QObject* parent = nullptr);
    /** A list whose rows carry tags of that type; with `activateTags`, the tag side is active once the context is there. */
    explicit ListPageState(TaggableType taggable, bool activateTags = false, QObject* parent = nullptr);
    ~ListPageState() override;

    /** Filters from the defaults, then the first load (not awaited). Once. */
    Q_INVOKABLE void start();

    [[nodiscard]] const QString& search() const { return m_search; }
    [[nodiscard]] const ListFilterMap& filters() const { return m_filters; }
    [[nodiscard]] ZvSort sort() const { return m_sort.value_or(ZvSort {}); }
    [[nodiscard]] const std::optional<ZvSort>& headerSort() const { return m_sort; }
    [[nodiscard]] ZvSort effectiveSort() const;
    /** The number of rows that pass the search and the filters. */
    [[nodiscard]] int total() const override { return int(filteredIndices().size()); }
    [[nodiscard]] virtual int rowCount() const = 0;
    [[nodiscard]] ZvRowsModel* pageRowModel() const { return m_pageRows; }
    /** The rows of the current page as values (what `pageRows` holds). */
    [[nodiscard]] virtual QVariantList pageRowList() const = 0;

    /** The sort of the "sort" entry of the filters: its first value split at the last "_" ("created_at_desc"). */
    [[nodiscard]] std::optional<ZvSort> sortFromFilters() const;
    [[nodiscard]] static std::optional<ZvSort> sortFromValue(const QStringList& values);

    /** Indices into the loaded rows: those that pass the search and the filters, sorted. */
    [[nodiscard]] const QList<int>& filteredIndices() const;
    /** The slice of filteredIndices on the current page (empty beyond the last page). */
    [[nodiscard]] QList<int> pageIndices() const;
    /** The loaded rows (not only the filtered ones) whose id is selected, in load order. */
    [[nodiscard]] QList<int> selectedIndices() const;

    /** Loads the rows of the current search; the answer of a superseded load is dropped. */
    Q_INVOKABLE void reload();
    QCoro::Task<> reloadTask();
    /** The search field paused: new text, page 1, a new load. */
    Q_INVOKABLE void onSearch(const QString& text);
    /** Replaces the filters (page 1, no load). */
    Q_INVOKABLE void applyFilters(const QVariantMap& filters);
    void applyFilterMap(ListFilterMap filters);
    /** Removes one chip's value from its section's set when the key is there; page 1. */
    Q_INVOKABLE void removeFilterTag(const QString& sectionKey, const QString& value);
    /** A column header was clicked. */
    Q_INVOKABLE void setSort(const QString& key, bool ascending);
    /** The selection becomes the ids of the rows of every page that pass the filters and the predicate. */
    void selectWhere(const std::function<bool(int index)>& predicate);
    Q_INVOKABLE void selectAll();

    /**
     * The common report of a failed action through the context: 401 ends the session, else an error toast (server
     * message, else the fallback, else "Une erreur est survenue.").
     */
    void handleError(std::exception_ptr error, const QString& fallback = QString());
    /**
     * A danger confirmation with "Supprimer" and "Annuler": whether it was confirmed. The title and the message are
     * French templates, translated as they are drawn, their {placeholders} filled with `values`.
     */
    QCoro::Task<bool> confirmDeletion(QString title, QString message, QVariantMap values = {});
    /** A refusal in a 200 answer (a record that others name) is a failure, not a done write: throws it as one. */
    static void requireSuccess(const ApiAck& ack);
    /** Deletes the rows one at a time; a failure is reported and the next row follows. The number deleted. */
    QCoro::Task<int> deleteSequentially(QList<int> indices, std::function<QCoro::Task<>(int index)> remove);
    /** CSV of the given rows (the filtered ones when none), saved through the context's save dialog; toasts the outcome. */
    QCoro::Task<> exportCsv(
        std::function<QList<QStringList>(const QList<int>&)> mapper, QString fileName, QStringList headers, std::optional<QList<int>> indices = std::nullopt);

    /**
     * Opens the filter dialog over the given sections, from the current filters; "Appliquer" replaces the filters.
     * Not awaited by the invokables that open it.
     */
    QCoro::Task<> openFilterDialog(QVariantList sections);

    [[nodiscard]] QVariantMap filtersValue() const { return ListFilters::toVariant(m_filters); }
    [[nodiscard]] QVariantMap defaultFiltersValue() const { return ListFilters::toVariant(defaultFilters()); }

    [[nodiscard]] TagsAwareState* tagState() const { return m_tags.get(); }
    /** The tags of the loaded row with that id (none for an unknown id or a list without tags). */
    Q_INVOKABLE QVariantList tagsOfId(qint64 id) const;
    /** Asks the page's tag side for the tags of the rows shown; nothing for a list without tags. */
    Q_INVOKABLE void ensurePageTags();

Q_SIGNALS:
    /** Any field changed: the page redraws. */
    void changed();
    /** A load ended (rows replaced or error set); not raised for a dropped answer or a 401. */
    void loaded();

protected:
    /** The tag side follows the context's tags repository, then the first load; a kind that overrides this calls it last. */
    void contextReady() override;
    void pageMoved() override;

    // The kind's hooks, on indices into its loaded rows.
    [[nodiscard]] virtual qint64 rowIdAt(int index) const = 0;
    [[nodiscard]] virtual bool matchesAt(int index, const QString& query, const ListFilterMap& filters) const = 0;
    [[nodiscard]] virtual int compareAt(int a, int b, const ZvSort& sort) const = 0;
    /**
     * The test of one filtering pass, made once before the rows are tested: a kind reads its filters (and the sort
     * key below) there once instead of once per row. By default each row goes through matchesAt.
     */
    [[nodiscard]] virtual std::function<bool(int index)> matcherFor(const QString& query, const ListFilterMap& filters) const;
    /** Sorts indices of loaded rows under a sort (no tie-break). By default with compareAt. */
    virtual void sortIndices(QList<int>& indices, const ZvSort& sort) const;
    [[nodiscard]] virtual ListFilterMap defaultFilters() const = 0;
    /** Fetches the rows of a search; the result stores them (called only when the answer is still wanted). */
    virtual QCoro::Task<std::function<void()>> fetchRows(QString search) = 0;
    // The tag hooks, on indices into the loaded rows.
    [[nodiscard]] virtual QList<Tag> tagsAt(int index) const = 0;
    [[nodiscard]] virtual int indexOfRowId(qint64 id) const = 0;
    /** Removes the loaded row without a reload. */
    virtual void dropLoadedRow(qint64 id) = 0;

    [[nodiscard]] Repositories* repos() const { return repositories(); }
    /** The tags repository the tag side follows; null without a context or for a list without tags. */
    [[nodiscard]] TagsRepository* tagsRepo() const { return m_tags ? m_tags->tagsRepo() : nullptr; }
    /** Loads every tag in the background, then redraws; the list does not wait for it. Nothing for a list without tags. */
    void preloadTags();
    /** The tags of a row from its id and record; none before the tags are known or for a list without tags. */
    [[nodiscard]] QList<Tag> tagsOfRecord(qint64 id, const QJsonObject& raw) const;
    /**
     * The confirmed deletion of one row: asks, then `remove` on the repositories; a failure is reported, else the row
     * leaves the loaded ones (no reload) and `done` is toasted. Nothing without repositories or once the page is gone.
     * The title and the message are French, as confirmDeletion takes them.
     */
    QCoro::Task<> removeConfirmed(qint64 id, QString title, QString message, std::function<QCoro::Task<ApiAck>(Repositories*, qint64)> remove, QString done);

    /** Sets one of the page's modes (a tab, a view) to a new value among `allowed`: page 1 and a redraw; else nothing. */
    void switchMode(QString& mode, const QString& value, std::initializer_list<QLatin1StringView> allowed);
    /** Marks the filtered rows stale, refreshes the page's rows and raises `changed`. */
    void rebuild();
    /** Takes the kind's model of the page's rows (a child of the state, empty until the rows change), refreshed with the page. */
    ZvRowsModel* adoptPageRowModel(ZvRowsModel* model);
    [[nodiscard]] bool alive() const { return !m_leaving; }

private:
    /** The page's rows and the loading flag into the model (nothing before the kind gave it). */
    void refreshPageRows();

    ZvRowsModel* m_pageRows = nullptr;
    bool m_started = false;
    bool m_leaving = false;
    QMetaObject::Connection m_languageConnection;
    QString m_search;
    ListFilterMap m_filters;
    std::optional<ZvSort> m_sort;
    mutable QList<int> m_filtered;
    mutable bool m_filteredStale = true;
    std::unique_ptr<TagsAwareState> m_tags; // the tag side; none for a list without tags
    std::optional<TaggableType> m_taggable;
    bool m_activateTags = false;
};

/**
 * A list page state over rows of type T: the kind supplies fetch, matches, compare, rowId and its default filters.
 * The tags of a row come from its id and its record (`raw`), for a list whose rows carry tags.
 * Base is ListPageState or a state derived from it that declares more of the page's properties.
 */
template <class T, class Base = ListPageState> class ListPageRows : public Base {
public:
    using Base::Base;

    [[nodiscard]] const QList<T>& rows() const { return m_rows; }
    [[nodiscard]] int rowCount() const override { return int(m_rows.size()); }
    [[nodiscard]] QList<T> rowsAt(const QList<int>& indices) const
    {
        QList<T> out;
        out.reserve(indices.size());
        for (int index : indices)
            out.append(m_rows.at(index));
        return out;
    }
    [[nodiscard]] QList<T> filtered() const { return rowsAt(this->filteredIndices()); }
    [[nodiscard]] QList<T> pageRows() const { return rowsAt(this->pageIndices()); }
    [[nodiscard]] QList<T> selectedRows() const { return rowsAt(this->selectedIndices()); }
    void selectWhereRow(const std::function<bool(const T&)>& predicate)
    {
        this->selectWhere([this, &predicate](int index) { return predicate(m_rows.at(index)); });
    }
    /** The index of the loaded row with that id; -1 when none. */
    [[nodiscard]] int indexOfId(qint64 id) const
    {
        for (int i = 0; i < m_rows.size(); ++i) {
            if (rowId(m_rows.at(i)) == id)
                return i;
        }
        return -1;
    }
    [[nodiscard]] QVariantList pageRowList() const override
    {
        QVariantList out;
        for (int index : this->pageIndices())
            out.append(QVariant::fromValue(m_rows.at(index)));
        return out;
    }
    /** The tags of a row (none for a list without tags, or rows without a record). */
    [[nodiscard]] QList<Tag> tagsOf(const T& row) const
    {
        if constexpr (requires { row.raw; })
            return this->tagsOfRecord(rowId(row), row.raw);
        else
            return {};
    }

protected:
    virtual QCoro::Task<QList<T>> fetch(QString search) = 0;
    [[nodiscard]] virtual bool matches(const T& row, const QString& query, const ListFilterMap& filters) const = 0;
    [[nodiscard]] virtual int compare(const T& a, const T& b, const ZvSort& sort) const = 0;
    [[nodiscard]] virtual qint64 rowId(const T& row) const = 0;
    /** The rows were replaced (by a load or a local change): kinds refresh what they derive from them. */
    virtual void rowsReplaced() { }

    /** Replaces the loaded rows in place (a deletion without reload). */
    void setRows(QList<T> rows)
    {
        m_rows = std::move(rows);
        rowsReplaced();
        this->rebuild();
    }
    /**
     * Every page of the backend's list from `listPage` (1-based, see readPages): the first one shown at once when the
     * list has more (the load goes on, so the page stays loading), then the others at most `parallel` at a time, kept
     * in the backend's order, up to 500 pages; what was read when the page goes. When a page fails, the rows shown
     * before the load are back before the failure goes on to the caller.
     */
    QCoro::Task<QList<T>> fetchEveryPage(std::function<QCoro::Task<Paginated<T>>(qint64 page)> listPage, int parallel = kParallelPages)
    {
        constexpr qint64 maxPages = 500;
        QPointer<QObject> self(this);
        const PageState::Guard load = this->currentGeneration();
        const QList<T> before = m_rows;
        bool shown = false;
        try {
            co_return co_await readPages<T>(
                std::move(listPage), maxPages, parallel,
                [this, self, load, &shown](const QList<T>& first) {
                    if (self && load && this->alive()) {
                        shown = true;
                        showRowsMeanwhile(first);
                    }
                },
                QPointer<const QObject>(this));
        } catch (...) {
            // A later page failed: the first one never stands for the whole list, the rows of before come back.
            if (self && load && shown)
                showRowsMeanwhile(before);
            throw;
        }
    }
    /** Rows of a load still under way, shown until the load ends (it replaces them). */
    void showRowsMeanwhile(QList<T> rows)
    {
        m_rows = std::move(rows);
        rowsReplaced();
        this->rebuild();
    }
    /** Drops the loaded row with that id and its selection, without a reload. */
    void dropRow(qint64 id)
    {
        QList<T> kept = m_rows;
        kept.removeIf([this, id](const T& row) { return rowId(row) == id; });
        this->setRowSelected(id, false);
        setRows(std::move(kept));
    }

    [[nodiscard]] qint64 rowIdAt(int index) const override { return rowId(m_rows.at(index)); }
    [[nodiscard]] bool matchesAt(int index, const QString& query, const ListFilterMap& filters) const override
    {
        return matches(m_rows.at(index), query, filters);
    }
    [[nodiscard]] int compareAt(int a, int b, const ZvSort& sort) const override { return compare(m_rows.at(a), m_rows.at(b), sort); }
    QCoro::Task<std::function<void()>> fetchRows(QString search) override
    {
        QList<T> rows = co_await fetch(std::move(search));
        co_return [this, rows = std::move(rows)]() mutable {
            m_rows = std::move(rows);
            rowsReplaced();
        };
    }
    [[nodiscard]] QList<Tag> tagsAt(int index) const override { return tagsOf(m_rows.at(index)); }
    [[nodiscard]] int indexOfRowId(qint64 id) const override { return indexOfId(id); }
    void dropLoadedRow(qint64 id) override { dropRow(id); }

private:
    QList<T> m_rows;
    /** The page's rows: T's properties are the roles, its "id" the key (a member, so every inherited constructor makes it). */
    ZvRowsModel* const m_pageRowModel = this->adoptPageRowModel(ZvRowsModel::forGadget<T>("id", this));
};
