#pragma once

#include "app/pages/paged_list_state.h"
#include "data/models/customer_group.h"
#include "data/models/paginated.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <exception>
#include <optional>

/**
 * The state of the customer groups list ("/customer-groups"): one page of groups for the search text, loaded with a
 * generation counter so that the last started load wins, the unavailable case of a backend without the endpoint,
 * and the deletion. Every listed group goes into CustomerGroupsCache. The page and the total are the base's, paged by
 * the backend at its own page size: a new page loads it.
 */
class CustomerGroupsPageState : public PagedListState {
    Q_OBJECT
    QML_ELEMENT

    /** The current shop; another shop empties the groups cache. */
    Q_PROPERTY(QVariant shopKey READ shopKey WRITE setShopKey NOTIFY shopKeyChanged)
    /** The route's search text; read once, when the page starts. */
    Q_PROPERTY(QString initialSearch READ initialSearch WRITE setInitialSearch NOTIFY initialSearchChanged)

    Q_PROPERTY(bool unavailable READ unavailable NOTIFY stateChanged)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY stateChanged)
    /** The groups of the page (CustomerGroup rows keyed by id), in the answer's order. */
    Q_PROPERTY(ZvRowsModel* rows READ rowModel CONSTANT)
    /** Past one page of the backend's. */
    Q_PROPERTY(bool showsPagination READ showsPagination NOTIFY stateChanged)
    /** Skeleton rows: a load runs and nothing is known yet. */
    Q_PROPERTY(bool showsSkeleton READ showsSkeleton NOTIFY stateChanged)
    Q_PROPERTY(QString search READ search NOTIFY searchChanged)
    /** Increased after each successful load; the rows replay their entrance. */
    Q_PROPERTY(int revealKey READ revealKey NOTIFY stateChanged)

public:
    explicit CustomerGroupsPageState(QObject* parent = nullptr);

    [[nodiscard]] QVariant shopKey() const { return m_shopKey; }
    void setShopKey(const QVariant& key);
    [[nodiscard]] QString initialSearch() const { return m_initialSearch; }
    void setInitialSearch(const QString& text);

    [[nodiscard]] bool unavailable() const { return m_unavailable; }
    [[nodiscard]] bool hasResult() const { return m_result.has_value(); }
    [[nodiscard]] const std::optional<Paginated<CustomerGroup>>& result() const { return m_result; }
    [[nodiscard]] QList<CustomerGroup> rows() const { return m_result ? m_result->items : QList<CustomerGroup> {}; }
    [[nodiscard]] ZvRowsModel* rowModel() const { return m_rows; }
    /** The backend's count of pages, at its own page size. */
    [[nodiscard]] qint64 lastPage() const { return m_result ? m_result->lastPage : 1; }
    [[nodiscard]] bool showsPagination() const { return lastPage() >= 2; }
    [[nodiscard]] bool showsSkeleton() const { return loading() && !m_result; }
    [[nodiscard]] QString search() const { return m_search; }
    [[nodiscard]] int revealKey() const { return m_revealKey; }

    /** The search text and the first load (once; started by the context's arrival). */
    Q_INVOKABLE void start();
    Q_INVOKABLE void load();
    /** The search field's report: a changed trimmed text goes back to page 1 and loads. */
    Q_INVOKABLE void setSearchText(const QString& text);
    /** Asks, then deletes the group of the row (refused in the client while it has members). */
    Q_INVOKABLE void deleteGroup(int row);
    Q_INVOKABLE void create();
    Q_INVOKABLE void edit(int row);
    /** Opens the web front end's customer-groups page (the unavailable banner's way out). */
    Q_INVOKABLE void openWeb() const;
    /** The row's position for its entrance: looked up by group id (the later row when two share one). */
    Q_INVOKABLE [[nodiscard]] int revealIndex(qint64 groupId) const;

    [[nodiscard]] static QString editPath(const QString& token);

Q_SIGNALS:
    void shopKeyChanged();
    void initialSearchChanged();
    void stateChanged();
    void searchChanged();
    /** A load ended (applied or failed); not sent for a dropped answer. */
    void loaded();
    /** A deletion ended: true when the group was deleted. */
    void deleteFinished(bool deleted);

private:
    /** The first load, once the inputs bound with the context are set. */
    void contextReady() override { start(); }
    void pageMoved() override { load(); }
    QCoro::Task<> doLoad();
    QCoro::Task<> doDelete(CustomerGroup group);
    /** A failed action: the unavailable warning, else the report with the fallback. */

    QVariant m_shopKey;
    QString m_initialSearch;
    bool m_started = false;

    std::optional<Paginated<CustomerGroup>> m_result;
    ZvRowsModel* m_rows = ZvRowsModel::forGadget<CustomerGroup>("id", this);
    bool m_unavailable = false;
    QString m_search;
    int m_revealKey = 0;
};
