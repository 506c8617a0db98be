#pragma once

#include "app/pages/page_state.h"
#include "data/models/payment_plan.h"
#include "ui/components/data_table/zv_sort.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

#include "ui/components/data_table/zv_rows_model.h"

/**
 * The payment plans page ("/payment-plans"): loads the plans of one kind with the status filter, then the full
 * records of the first 60 in parallel, each shown in place of its row as it lands; searches, sorts and pages the
 * merged rows in memory. Every load carries a generation: answers of an older load, or arriving after the page
 * left, are dropped.
 */
class PaymentPlansPageState : public PageState, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool openCreate READ openCreate WRITE setOpenCreate NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(QString error READ errorText NOTIFY changed)
    Q_PROPERTY(QString kindFilter READ kindFilter NOTIFY changed)
    Q_PROPERTY(int kindTab READ kindTab NOTIFY changed)
    Q_PROPERTY(QString statusFilter READ statusFilter NOTIFY changed)
    Q_PROPERTY(QString search READ search NOTIFY changed)
    Q_PROPERTY(ZvSort sort READ sort NOTIFY changed)
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY changed)
    Q_PROPERTY(int perPage READ perPage WRITE setPerPage NOTIFY changed)
    Q_PROPERTY(int total READ total NOTIFY changed)
    Q_PROPERTY(bool showPagination READ showPagination NOTIFY changed)
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(PaymentPlanStats stats READ stats NOTIFY changed)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY changed)
    /** The KPI card of the next instalment: { hasDate, date, hasAmount, amount }. */
    Q_PROPERTY(QVariantMap nextInstallment READ nextInstallment NOTIFY changed)
    /** The merged rows of the current page (PaymentPlan values keyed by id). */
    Q_PROPERTY(ZvRowsModel* rows READ rowModel CONSTANT)

public:
    explicit PaymentPlansPageState(QObject* parent = nullptr);
    ~PaymentPlansPageState() override;

    void classBegin() override { }
    void componentComplete() override;

    /** The most plans whose full record is fetched after a load. */
    static constexpr int kDetailFetches = 60;

    [[nodiscard]] bool openCreate() const { return m_openCreate; }
    void setOpenCreate(bool open);
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool hasError() const { return m_error.has_value(); }
    [[nodiscard]] QString errorText() const { return m_error.value_or(QString()); }
    [[nodiscard]] const QString& kindFilter() const { return m_kind; }
    [[nodiscard]] int kindTab() const;
    [[nodiscard]] const QString& statusFilter() const { return m_status; }
    [[nodiscard]] const QString& search() const { return m_search; }
    [[nodiscard]] ZvSort sort() const { return m_sort; }
    [[nodiscard]] int page() const { return m_page; }
    [[nodiscard]] int perPage() const { return m_perPage; }
    [[nodiscard]] int total() const { return int(m_filtered.size()); }
    [[nodiscard]] bool showPagination() const { return total() > 25; }
    [[nodiscard]] int revision() const { return m_revision; }
    [[nodiscard]] const PaymentPlanStats& stats() const { return m_stats; }
    [[nodiscard]] QString emptyMessage() const;
    [[nodiscard]] QVariantMap nextInstallment() const;
    [[nodiscard]] ZvRowsModel* rowModel() const { return m_rows; }

    /** The plan of the list, or its full record once fetched. */
    [[nodiscard]] PaymentPlan row(const PaymentPlan& plan) const;
    /** The merged rows that pass the search, sorted. */
    [[nodiscard]] const QList<PaymentPlan>& filtered() const { return m_filtered; }
    /** The slice of `filtered` on the current page. */
    [[nodiscard]] QList<PaymentPlan> pageRows() const;

    void setPage(int page);
    void setPerPage(int perPage);
    /** Loads the list; `initial` shows the skeletons (first load, retry), else the rows stay. */
    Q_INVOKABLE void load(bool initial = false);
    QCoro::Task<> loadTask(bool initial);
    Q_INVOKABLE void retry() { load(true); }
    /** 0 all, 1 suppliers, 2 customers. */
    Q_INVOKABLE void selectKindTab(int index);
    Q_INVOKABLE void setStatusFilter(const QString& status);
    Q_INVOKABLE void setSearch(const QString& text);
    Q_INVOKABLE void setSort(const QString& key, bool ascending);
    /** The page asks for the creation wizard or a plan's detail. */
    Q_INVOKABLE void requestCreate();
    Q_INVOKABLE void requestOpen(qint64 id);

    /** Paid instalments, "/" and the count with the detail, else "-/" and the count. */
    Q_INVOKABLE static QString installmentsText(const QVariant& plan);
    /** The mobile card's count: paid instalments (0 without the detail), "/" and the count. */
    Q_INVOKABLE static QString paidText(const QVariant& plan);
    /** The total divided by the instalments count, 0 below one instalment. */
    Q_INVOKABLE static double perInstallment(const QVariant& plan);
    /** The next due cell: { hasDate, date, overdue, hasCandidate, amount }. */
    Q_INVOKABLE static QVariantMap nextDue(const QVariant& plan);
    [[nodiscard]] static QVariantMap nextDueOf(const PaymentPlan& plan, const QDateTime& now);
    /** The earliest open instalment with a due date (first in list order on equal dates), or none. */
    [[nodiscard]] static const Installment* nextOf(const PaymentPlan& plan);
    Q_INVOKABLE static QVariantMap statusTone(const QString& status);
    Q_INVOKABLE static QString statusLabel(const QVariant& status);

Q_SIGNALS:
    void changed();
    /** A load ended (rows replaced or error set); not raised for a dropped answer or a 401. */
    void loaded();
    /** A detail answer was stored. */
    void detailArrived(qint64 id);
    /** The page asks for the creation wizard or the detail of a plan. */
    void createRequested();
    void openRequested(const QVariant& plan);

private:
    QCoro::Task<> fetchDetail(qint64 id, Guard guard);
    void refreshRows(bool refilter = true);
    [[nodiscard]] QList<PaymentPlan> computeFiltered() const;

    ZvRowsModel* m_rows;
    bool m_openCreate = false;
    bool m_started = false;
    bool m_loading = true;
    std::optional<QString> m_error;
    QList<PaymentPlan> m_plans;
    QList<PaymentPlan> m_filtered;
    PaymentPlanStats m_stats;
    QHash<qint64, PaymentPlan> m_details;
    QString m_kind;
    QString m_status;
    QString m_search;
    ZvSort m_sort;
    int m_page = 1;
    int m_perPage = 25;
    int m_revision = 0;
};
