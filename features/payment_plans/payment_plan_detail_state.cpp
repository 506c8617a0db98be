/*
 * Backs the detail window of a payment plan: it holds the record, reloads it, and supplies the
 * requests and texts that its base class asks for. The opener passes the plan in through the plan
 * property. A payment starts in markPaid, which checks the instalment and asks for the details,
 * and postPayment sends the request. showPaymentPlanDetailModal wraps the window and returns
 * whether something changed.
 */
#include "payment_plan_detail_state.h"

#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QJSValue>
#include <QJsonObject>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

PaymentPlanDetailState::PaymentPlanDetailState(QObject* parent)
    : ScheduleDetailState(parent)
{
}

// A value of some other type gives a default-constructed plan rather than keeping the former one.
void PaymentPlanDetailState::setPlanValue(const QVariant& value)
{
    // A PaymentPlan from the opener; a QML map (a scene, a test) is read as the record's JSON.
    if (value.canConvert<QJSValue>())
        m_plan = PaymentPlan::fromJson(QJsonObject::fromVariantMap(value.value<QJSValue>().toVariant().toMap()));
    else if (value.typeId() == QMetaType::QVariantMap)
        m_plan = PaymentPlan::fromJson(QJsonObject::fromVariantMap(value.toMap()));
    else
        m_plan = value.value<PaymentPlan>();
    Q_EMIT changedState();
}

// Returns the assignment as a closure instead of doing it, so an outdated answer can be dropped by
// not running it. The closure carries its own copy of the answer.
QCoro::Task<ScheduleDetailState::Apply> PaymentPlanDetailState::readRecord()
{
    const PaymentPlan answer = co_await repositories()->paymentPlans.show(m_plan.id);
    co_return Apply([this, answer] { m_plan = answer; });
}

QString PaymentPlanDetailState::notFoundText() const
{
    return zvTr(u"Plan de paiement introuvable"_s);
}

QCoro::Task<ApiAck> PaymentPlanDetailState::postPayment(Repositories* repos, qint64 installmentId, QJsonObject body)
{
    co_return co_await repos->paymentPlans.markInstallmentPaid(installmentId, body);
}

// Used by the rows and again by markPaidTask, so the button and the action follow one rule. An
// unset status reaches it as empty text and is not payable.
bool PaymentPlanDetailState::payable(const QVariant& status)
{
    const QString key = status.toString();
    return key == "pending"_L1 || key == "overdue"_L1;
}

QString PaymentPlanDetailState::paidLine(const QVariant& value)
{
    const Installment installment = value.value<Installment>();
    // Without a payment date there is no line at all, even if a bank is known.
    if (!installment.paidDate)
        return {};
    QString line = zvTr(u"Payé: {paidAt}"_s, { { u"paidAt"_s, opsDateSlash(*installment.paidDate) } });
    if (installment.bankName && !installment.bankName->isEmpty())
        line += u" · "_s + *installment.bankName;
    return line;
}

void PaymentPlanDetailState::markPaid(qint64 installmentId)
{
    markPaidTask(installmentId);
}

QCoro::Task<> PaymentPlanDetailState::markPaidTask(qint64 installmentId)
{
    const auto found = std::find_if(m_plan.installments.cbegin(), m_plan.installments.cend(), [&](const Installment& i) { return i.id == installmentId; });
    // Checked against the current plan, as the row clicked may be gone or already paid after a
    // reload.
    if (found == m_plan.installments.cend() || !payable(found->status.value_or(QString())))
        co_return;
    // Copied because a reload during the dialog may replace m_plan and leave the iterator
    // dangling.
    const Installment installment = *found;
    const QString number = installment.installmentNumber ? QString::number(*installment.installmentNumber) : u"-"_s;
    const QString subtitle = zvTr(u"Échéance #{number} · {dueDate}"_s,
        { { u"number"_s, number }, { u"dueDate"_s, installment.dueDate ? opsDateSlash(*installment.dueDate) : QString() } });
    co_await askPayment(installment, subtitle, QUrl());
}

QString paymentPlanDetailTitle(const PaymentPlan& plan)
{
    QStringList parts;
    // The customer's name stands in when the plan's name is unset. "Bureau" with reference "PP-7"
    // gives "Bureau · PP-7".
    const QString name = plan.name.value_or(plan.customerName.value_or(QString()));
    if (!name.isEmpty())
        parts.append(name);
    if (plan.reference && !plan.reference->isEmpty())
        parts.append(*plan.reference);
    return parts.isEmpty() ? u"Détail du plan"_s : parts.join(u" · "_s);
}

QCoro::Task<bool> showPaymentPlanDetailModal(QPointer<PageContext> context, PaymentPlan plan)
{
    if (!context)
        co_return false;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/PaymentPlans/PaymentPlanDetail.qml"_s);
    options.title = paymentPlanDetailTitle(plan);
    if (plan.description)
        options.subtitle = *plan.description;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaRegular, 0xF073));
    options.size = ZvModalSize::Lg;
    // The detail's state lives in the modal; it tells its outcome through this holder when the modal ends.
    auto* holder = new ZvModalOutcome;
    options.properties = { { u"plan"_s, QVariant::fromValue(plan) }, { u"outcome"_s, QVariant::fromValue(holder) } };
    (void)co_await context->modal(options);
    // The outcome must be read before the holder is deleted, and both wait until the modal has
    // ended.
    const bool changed = holder->changed();
    delete holder;
    co_return changed;
}

#include "moc_payment_plan_detail_state.cpp"
