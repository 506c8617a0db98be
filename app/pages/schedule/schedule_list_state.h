#pragma once

#include "app/pages/paged_list_state.h"
#include "ui/components/data_table/zv_sort.h"
#include "ui/components/schedule/zv_schedule_kit.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <type_traits>

#include "ui/components/data_table/zv_rows_model.h"

/**
 * The records of a financing list as loaded, and the full records fetched for some of them: a row shows its full
 * record once it landed, else the listed one.
 */
template <class T> struct ScheduleRecords {
    QList<T> listed;
    QHash<qint64, T> details;

    [[nodiscard]] const T& at(int index) const
    {
        const T& row = listed.at(index);
        const auto found = details.constFind(row.id);
        return found != details.cend() ? *found : row;
    }
    [[nodiscard]] T merged(const T& row) const { return details.value(row.id, row); }
    /** The merged records at `order[from, to)`. */
    [[nodiscard]] QList<T> pick(const QList<int>& order, qsizetype from, qsizetype to) const
    {
        QList<T> rows;
        from = std::clamp<qsizetype>(from, 0, order.size());
        to = std::clamp<qsizetype>(to, from, order.size());
        rows.reserve(to - from);
        for (qsizetype k = from; k < to; ++k)
            rows.append(at(order.at(k)));
        return rows;
    }
    /** The ids of the first `count` listed records. */
    [[nodiscard]] QList<qint64> firstIds(int count) const
    {
        QList<qint64> ids;
        for (int i = 0; i < std::min<int>(count, int(listed.size())); ++i)
            ids.append(listed.at(i).id);
        return ids;
    }
    /** The merged record of that id, none when it is not listed. */
    [[nodiscard]] std::optional<T> find(qint64 id) const
    {
        for (const T& row : listed) {
            if (row.id == id)
                return merged(row);
        }
        return std::nullopt;
    }
};

/** Two numbers' order: -1, 0 or 1. */
[[nodiscard]] inline int schedCompareNumbers(double a, double b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

/** A sort key of a financing list: its name and the order it gives two records (negative, 0 or positive). */
template <class T> struct ScheduleSortKey {
    QLatin1String name;
    std::function<int(const T&, const T&)> compare;
};

/** The sort key of a field: numbers by value, texts by their characters, a missing value after every value. */
template <class T, class V> [[nodiscard]] ScheduleSortKey<T> schedSortKey(QLatin1String name, V T::*field)
{
    return { name, [field](const T& x, const T& y) {
                if constexpr (std::is_arithmetic_v<V>)
                    return schedCompareNumbers(double(x.*field), double(y.*field));
                else if constexpr (std::is_same_v<V, QString>)
                    return (x.*field).compare(y.*field);
                else
                    return schedCompare(x.*field, y.*field);
            } };
}

/** The keys most financing lists sort by: "reference", "start_date" and "status". */
template <class T> [[nodiscard]] QList<ScheduleSortKey<T>> schedSharedSortKeys()
{
    return { schedSortKey(QLatin1String("reference"), &T::reference), schedSortKey(QLatin1String("start_date"), &T::startDate),
        schedSortKey(QLatin1String("status"), &T::status) };
}

/**
 * The state of a financing list page: loads a list, then the full records of its first 60 in parallel, each
 * shown in place of its row as it lands; searches, sorts and pages the merged rows in memory (the paging is the
 * base's). Every load carries a generation: answers of an older load, or arriving after the page left, are dropped.
 * A kind says how its list and a full record are read, which rows pass the search and how two rows compare.
 */
class ScheduleListState : public PagedListState {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString search READ search NOTIFY changed)
    Q_PROPERTY(ZvSort sort READ sort NOTIFY changed)
    Q_PROPERTY(bool showPagination READ showPagination NOTIFY changed)
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY changed)
    /** The merged rows of the current page. */
    Q_PROPERTY(ZvRowsModel* rows READ rowModel CONSTANT)
    /**
     * Whether the list and the counters that come with it were read: not before the first answer, nor after a failed
     * load (the counters of an earlier one no longer answer the page's filters). The key figures show "—" meanwhile.
     */
    Q_PROPERTY(bool statsRead READ statsRead NOTIFY changed)

public:
    ~ScheduleListState() override;

    /** The most records whose full record is fetched after a load. */
    static constexpr int kDetailFetches = 60;

    [[nodiscard]] const QString& search() const { return m_search; }
    [[nodiscard]] ZvSort sort() const { return m_sort; }
    /** The rows that pass the filters and the search. */
    [[nodiscard]] int total() const override { return int(m_order.size()); }
    [[nodiscard]] bool showPagination() const { return total() > 25; }
    [[nodiscard]] int revision() const { return m_revision; }
    [[nodiscard]] virtual QString emptyMessage() const = 0;
    [[nodiscard]] ZvRowsModel* rowModel() const { return m_rows; }
    [[nodiscard]] int loadCount() const { return m_loadCount; }
    [[nodiscard]] bool statsRead() const { return m_statsRead; }

    /** Loads the list; `initial` shows the skeletons (first load, retry, a change of tab), else the rows stay. */
    Q_INVOKABLE void load(bool initial = false);
    QCoro::Task<> loadTask(bool initial);
    Q_INVOKABLE void retry() { load(true); }
    Q_INVOKABLE void setSearch(const QString& text);
    Q_INVOKABLE void setSort(const QString& key, bool ascending);
    /** The page asks for the creation wizard. */
    Q_INVOKABLE virtual void requestCreate() = 0;

    /** The status pill's tone: { background, text, accent }. */
    Q_INVOKABLE static QVariantMap statusTone(const QString& status);
    Q_INVOKABLE static QString statusLabel(const QVariant& status);

Q_SIGNALS:
    void changed();
    /** A load ended (rows replaced or error set); not raised for a dropped answer or a 401. */
    void loaded();
    /** A full record was stored. */
    void detailArrived(qint64 id);

protected:
    /** What an answer does to the records once it is known to be current: stores them. */
    using Apply = std::function<void()>;

    explicit ScheduleListState(ZvRowsModel* rows, QObject* parent);

    /** The first load, and the creation wizard after the first frame when the page was opened for it. Once. */
    void contextReady() override;
    void createFromRoute() override { requestCreate(); }
    void pageMoved() override { refreshRows(false); }

    /** Reads the list; the returned step stores it (and returns nothing else). */
    virtual QCoro::Task<Apply> readList() = 0;
    /** Reads one full record; the returned step stores it. */
    virtual QCoro::Task<Apply> readDetail(qint64 id) = 0;
    /** The ids whose full record is fetched after a load (the first `kDetailFetches` listed). */
    [[nodiscard]] virtual QList<qint64> detailIds() const = 0;
    /** The indices of the listed records that pass the filters and the search, sorted. */
    [[nodiscard]] virtual QList<int> computeOrder() const = 0;
    /** Puts the rows of `order[from, to)` into the model. */
    virtual void showRows(ZvRowsModel* model, qsizetype from, qsizetype to) const = 0;
    /** The message of a failed list load that gave none. */
    [[nodiscard]] virtual QString loadFailureText() const = 0;

    /** Sorts the indices by `compare` (a three-way order of two indices) in the sort's direction, stable. */
    template <class Compare> void sortOrder(QList<int>& indices, const Compare& compare) const
    {
        const bool ascending = m_sort.ascending;
        std::stable_sort(indices.begin(), indices.end(), [&](int a, int b) { return ascending ? compare(a, b) < 0 : compare(b, a) < 0; });
    }
    /**
     * Sorts the indices of listed `records` by the order of the sort key among `keys` (by id under another key), in
     * the sort's direction, stable; each merged record is looked up once, not at each comparison.
     */
    template <class T> void sortRecords(QList<int>& indices, const ScheduleRecords<T>& records, const QList<ScheduleSortKey<T>>& keys) const
    {
        QList<const T*> rows(records.listed.size(), nullptr);
        for (int i : indices)
            rows[i] = &records.at(i);
        const auto key = std::find_if(keys.cbegin(), keys.cend(), [this](const ScheduleSortKey<T>& k) { return m_sort.key == k.name; });
        if (key == keys.cend()) {
            sortOrder(indices, [&](int a, int b) { return schedCompareNumbers(double(rows[a]->id), double(rows[b]->id)); });
            return;
        }
        sortOrder(indices, [&](int a, int b) { return key->compare(*rows[a], *rows[b]); });
    }
    /** Refilters and sorts the rows (unless only the page moved), then refreshes the page's model. */
    void refreshRows(bool refilter = true);
    [[nodiscard]] const QList<int>& order() const { return m_order; }
    /** Back to the first page, then a load (a filter sent to the backend changed). */
    void reloadFromFirstPage(bool initial);
    /** Back to the first page, then the rows refiltered in memory. */
    void refilterFromFirstPage();

    ZvSort m_sort;
    QString m_search;

private:
    QCoro::Task<> fetchDetail(qint64 id, Guard guard);

    ZvRowsModel* m_rows;
    QList<int> m_order;
    int m_revision = 0;
    int m_loadCount = 0;
    bool m_statsRead = false;
};
