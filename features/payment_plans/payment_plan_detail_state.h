#pragma once

#include "app/pages/schedule/schedule_detail_state.h"
#include "data/models/payment_plan.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

/**
 * The detail of one payment plan: its full record with the schedule, and the instalment payments. Loads carry a
 * generation, so two payments in a row never end on the older reload; `changed` turns true once an instalment was
 * paid, and the opener then reloads its list.
 */
class PaymentPlanDetailState : public ScheduleDetailState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant plan READ planValue WRITE setPlanValue NOTIFY changedState)

public:
    explicit PaymentPlanDetailState(QObject* parent = nullptr);

    [[nodiscard]] const PaymentPlan& plan() const { return m_plan; }
    [[nodiscard]] QVariant planValue() const { return QVariant::fromValue(m_plan); }
    void setPlanValue(const QVariant& value);

    /** Asks the amount and date of a pending or overdue instalment's payment, then records it. */
    Q_INVOKABLE void markPaid(qint64 installmentId);
    /** Whether the row offers "Marquer comme payé" (and the link to a transaction): pending or overdue. */
    Q_INVOKABLE static bool payable(const QVariant& status);
    /** The line under a paid instalment's due date: "Payé: " the date, then " · " and the bank when known. */
    Q_INVOKABLE static QString paidLine(const QVariant& installment);

protected:
    QCoro::Task<Apply> readRecord() override;
    [[nodiscard]] QString notFoundText() const override;
    QCoro::Task<ApiAck> postPayment(Repositories* repos, qint64 installmentId, QJsonObject body) override;

private:
    QCoro::Task<> markPaidTask(qint64 installmentId);

    PaymentPlan m_plan;
};

/** The detail modal's title: the plan's name and reference, the non-empty ones joined by " · ", else "Détail du plan" (French: the modal translates it as it
 * draws it). */
[[nodiscard]] QString paymentPlanDetailTitle(const PaymentPlan& plan);

/** Opens the detail of a plan: true when an instalment was paid while it was open. */
QCoro::Task<bool> showPaymentPlanDetailModal(QPointer<PageContext> context, PaymentPlan plan);
