#pragma once

#include "app/pages/paged_list_state.h"
#include "data/models/social_contribution.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/data_table/zv_sort.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class ZvRowsModel;

/**
 * The social contributions page ("/social-contributions"): one page of contributions as the backend searched,
 * filtered, sorted and paged it, with its counters. Every load carries a generation; a 404 turns the page
 * web-only until the next answer; a reload past the last page asks for the last page. The paging is the base's, paged
 * by the backend: a new page or page size loads it.
 */
class SocialContributionsPageState : public PagedListState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool openCreate READ openCreate WRITE setOpenCreate NOTIFY changed)
    Q_PROPERTY(bool webOnly READ webOnly NOTIFY changed)
    Q_PROPERTY(QString typeFilter READ typeFilter NOTIFY changed)
    Q_PROPERTY(int typeTab READ typeTab NOTIFY changed)
    Q_PROPERTY(QString statusFilter READ statusFilter NOTIFY changed)
    /** 0 for all years. */
    Q_PROPERTY(int yearFilter READ yearFilterValue NOTIFY changed)
    Q_PROPERTY(QString search READ search NOTIFY changed)
    Q_PROPERTY(ZvSort sort READ sort NOTIFY changed)
    Q_PROPERTY(bool showPagination READ showPagination NOTIFY changed)
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(SocialContributionStats stats READ stats NOTIFY changed)
    /** Whether the counters were read: not before the first answer, nor after a failed load (the key figures show "—"). */
    Q_PROPERTY(bool statsRead READ statsRead NOTIFY changed)
    /** The year under "Payé cette année": the counters', else the current one. */
    Q_PROPERTY(int statsYear READ statsYear NOTIFY changed)
    Q_PROPERTY(bool filtering READ filtering NOTIFY changed)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY changed)
    Q_PROPERTY(ZvRowsModel* rows READ rowModel CONSTANT)

public:
    explicit SocialContributionsPageState(QObject* parent = nullptr);
    ~SocialContributionsPageState() override;

    /** The first load (and the wizard once, for "?create=1"); once. */
    void start();

    [[nodiscard]] bool webOnly() const { return m_webOnly; }
    [[nodiscard]] const QString& typeFilter() const { return m_type; }
    [[nodiscard]] int typeTab() const;
    [[nodiscard]] const QString& statusFilter() const { return m_status; }
    [[nodiscard]] std::optional<int> yearFilter() const { return m_year; }
    [[nodiscard]] int yearFilterValue() const { return m_year.value_or(0); }
    [[nodiscard]] const QString& search() const { return m_search; }
    [[nodiscard]] ZvSort sort() const { return m_sort; }
    [[nodiscard]] bool showPagination() const { return total() > 25; }
    [[nodiscard]] int revision() const { return m_revision; }
    [[nodiscard]] const SocialContributionStats& stats() const { return m_stats; }
    [[nodiscard]] bool statsRead() const { return m_statsRead; }
    [[nodiscard]] int statsYear() const;
    [[nodiscard]] bool filtering() const;
    [[nodiscard]] QString emptyMessage() const;
    [[nodiscard]] ZvRowsModel* rowModel() const { return m_rows; }
    [[nodiscard]] const QList<SocialContribution>& contributions() const { return m_contributions; }

    /** Loads the current page; `initial` shows the placeholders, else the rows stay until the answer. */
    Q_INVOKABLE void load(bool initial = false);
    QCoro::Task<> loadTask(bool initial);
    /** Page 1, then a load without the placeholders. */
    Q_INVOKABLE void reload();
    Q_INVOKABLE void retry() { load(true); }
    Q_INVOKABLE void setSearch(const QString& text);
    /** 0 all types, then the types in their order. */
    Q_INVOKABLE void selectTypeTab(int index);
    Q_INVOKABLE void setStatusFilter(const QString& status);
    /** 0 clears it. */
    Q_INVOKABLE void setYearFilter(int year);
    Q_INVOKABLE void setSort(const QString& key, bool ascending);

    Q_INVOKABLE void requestCreate();
    Q_INVOKABLE void requestRecap();
    Q_INVOKABLE void requestOpen(qint64 id);
    Q_INVOKABLE void requestDelete(qint64 id);
    /** The web front end's page of the contributions, in the browser. */
    Q_INVOKABLE void openWeb();

Q_SIGNALS:
    void changed();
    /** A load ended (rows replaced, web-only or error set); not raised for a dropped answer or a 401. */
    void loaded();
    void createRequested();
    void recapRequested();
    void openRequested(const QVariant& contribution);
    /** A deletion ended (confirmed or not). */
    void deleteFinished(bool deleted);

protected:
    void contextReady() override;
    void createFromRoute() override { requestCreate(); }
    void pageMoved() override { load(false); }

private:
    QCoro::Task<> createTask();
    QCoro::Task<> recapTask();
    QCoro::Task<> openTask(SocialContribution contribution);
    QCoro::Task<> deleteTask(SocialContribution contribution);
    void webOnlyToast(const QString& label) const;

    ZvRowsModel* m_rows;
    QList<SocialContribution> m_contributions;
    SocialContributionStats m_stats;
    bool m_statsRead = false;
    bool m_started = false;
    bool m_webOnly = false;
    int m_revision = 0;
    QString m_type;
    QString m_status;
    std::optional<int> m_year;
    QString m_search;
    ZvSort m_sort { QStringLiteral("created_at"), false };
};
