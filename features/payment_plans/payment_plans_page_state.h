#pragma once

#include "app/pages/schedule/schedule_list_state.h"
#include "data/models/payment_plan.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

/**
 * The payment plans page ("/payment-plans"): the plans of one kind with the status filter (sent to the backend)
 * and the search (in memory), on the financing list's loading, paging and full-record reads.
 */
class PaymentPlansPageState : public ScheduleListState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kindFilter READ kindFilter NOTIFY changed)
    Q_PROPERTY(int kindTab READ kindTab NOTIFY changed)
    Q_PROPERTY(QString statusFilter READ statusFilter NOTIFY changed)
    Q_PROPERTY(PaymentPlanStats stats READ stats NOTIFY changed)
    /** The counters are those of the last load's answer: false before it and after a failed load (the cards show "—"). */
    /** The KPI card of the next instalment: { hasDate, date, hasAmount, amount }. */
    Q_PROPERTY(QVariantMap nextInstallment READ nextInstallment NOTIFY changed)

public:
    explicit PaymentPlansPageState(QObject* parent = nullptr);
    ~PaymentPlansPageState() override;

    [[nodiscard]] const QString& kindFilter() const { return m_kind; }
    [[nodiscard]] int kindTab() const;
    [[nodiscard]] const QString& statusFilter() const { return m_status; }
    [[nodiscard]] const PaymentPlanStats& stats() const { return m_stats; }
    [[nodiscard]] QString emptyMessage() const override;
    [[nodiscard]] QVariantMap nextInstallment() const;

    /** The plan of the list, or its full record once fetched. */
    [[nodiscard]] PaymentPlan row(const PaymentPlan& plan) const { return m_records.merged(plan); }
    /** The merged rows that pass the search, sorted. */
    [[nodiscard]] QList<PaymentPlan> filtered() const { return m_records.pick(order(), 0, order().size()); }
    /** The slice of `filtered` on the current page. */
    [[nodiscard]] QList<PaymentPlan> pageRows() const;

    /** 0 all, 1 suppliers, 2 customers. */
    Q_INVOKABLE void selectKindTab(int index);
    Q_INVOKABLE void setStatusFilter(const QString& status);
    /** The page asks for the creation wizard or a plan's detail. */
    void requestCreate() override;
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

Q_SIGNALS:
    /** The page asks for the creation wizard or the detail of a plan. */
    void createRequested();
    void openRequested(const QVariant& plan);

protected:
    QCoro::Task<Apply> readList() override;
    QCoro::Task<Apply> readDetail(qint64 id) override;
    [[nodiscard]] QList<qint64> detailIds() const override { return m_records.firstIds(kDetailFetches); }
    [[nodiscard]] QList<int> computeOrder() const override;
    void showRows(ZvRowsModel* model, qsizetype from, qsizetype to) const override;
    [[nodiscard]] QString loadFailureText() const override;

private:
    QCoro::Task<> createTask();
    QCoro::Task<> openTask(PaymentPlan plan);

    ScheduleRecords<PaymentPlan> m_records;
    PaymentPlanStats m_stats;
    QString m_kind;
    QString m_status;
};
