/*
 * Loads one schedule record, takes payments on its installments and gives the labels and colours
 * of their statuses. Both the first load and later reloads run through loadTask, which applies an
 * answer only while its load is the current one. A payment goes from the dialog in askPayment to
 * sendPayment, whose success marks the state as changed and starts a silent reload.
 */
#include "schedule_detail_state.h"

#include "core/i18n.h"
#include "data/models/installment.h"
#include "data/repositories/repositories.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_toasts.h"
#include "ui/components/schedule/zv_schedule_kit.h"
#include "ui/components/schedule/zv_schedule_mark_paid.h"

#include <QColor>

using namespace Qt::StringLiterals;

ScheduleDetailState::ScheduleDetailState(QObject* parent)
    : PageState(parent)
{
}

void ScheduleDetailState::contextReady()
{
    loadTask(false);
}

void ScheduleDetailState::load()
{
    loadTask(true);
}

QCoro::Task<> ScheduleDetailState::loadTask(bool silent)
{
    if (!repositories())
        co_return;
    // Qualified because this class's own load() hides the base's. The value awaited is a callable
    // that stores the record, so nothing is written for a failed or outdated load.
    const std::optional<Apply> store = co_await PageState::load(readRecord(), notFoundText(), { .silent = silent, .how = PageContext::Report::Quiet });
    if (!store)
        co_return;
    (*store)();
    // Comes after the store has run, so that listeners read the new values.
    Q_EMIT changedState();
    recordLoaded();
}

double ScheduleDetailState::prefillOf(const Installment& installment)
{
    // With 100 due and 40 paid, the form starts at 60; with nothing left, it starts at the full
    // 100.
    const double left = installment.amount - installment.amountPaid;
    return left > 0 ? left : installment.amount;
}

// The arguments are taken by value because the coroutine still needs them after the dialog has
// suspended it.
QCoro::Task<> ScheduleDetailState::askPayment(Installment installment, QString subtitle, QUrl note)
{
    // Not tied to a load generation: a reload while the dialog is open does not discard the
    // answer.
    const Guard g = guard();
    const std::optional<ScheduleMarkPaidResult> answer = co_await showSchedMarkPaid(prefillOf(installment), subtitle, note);
    if (!g || !answer)
        co_return;
    (void)co_await sendPayment(installment.id, answer->amount, answer->date.date());
}

QCoro::Task<bool> ScheduleDetailState::sendPayment(qint64 installmentId, double amount, QDate date)
{
    Repositories* repos = repositories();
    if (!repos)
        co_return false;
    // A refusal in a 200 answer changed nothing: its message, and no reload.
    const std::optional<ApiAck> ack
        = co_await act([this, repos, installmentId,
                           body = QJsonObject { { u"amount"_s, amount }, { u"date"_s, opsApiDate(date) } }] { return postPayment(repos, installmentId, body); },
            zvTr(u"Erreur"_s), { .name = u"payment"_s, .success = zvTr(u"Échéance marquée comme payée"_s) });
    // Empty after a failure, when another payment is in flight, or once the state is gone, so the
    // members below are touched only while it exists.
    if (!ack)
        co_return false;
    // Set before the signals, so their listeners already see it.
    m_changed = true;
    Q_EMIT changedState();
    Q_EMIT actionDone();
    // Not awaited: the caller gets true before the reload has finished.
    load();
    co_return true;
}

void ScheduleDetailState::markChanged()
{
    m_changed = true;
}

void ScheduleDetailState::webOnly(const QString& label)
{
    toast(label + u" : "_s + kSchedWebOnly() + u"."_s, ZvToasts::Info);
}

QString ScheduleDetailState::installmentStatusLabel(const QVariant& status)
{
    if (!status.isValid() || status.isNull())
        return u"-"_s;
    return schedLabelOf(kInstallmentStatusLabels(), status.toString());
}

QVariantMap ScheduleDetailState::installmentStatusTone(const QVariant& status)
{
    const QString key = status.toString();
    // Grey stays for a missing status or one not matched below. Values are ARGB, with FF as full
    // opacity.
    QRgb bg = 0xFFF3F4F6, text = 0xFF4B5563, accent = 0xFF9CA3AF;
    if (key == "paid"_L1) {
        bg = 0xFFD1FAE5, text = 0xFF047857, accent = 0xFF10B981;
    } else if (key == "partial"_L1) {
        bg = 0xFFFEF3C7, text = 0xFFB45309, accent = 0xFFF59E0B;
    } else if (key == "overdue"_L1) {
        bg = 0xFFFEE2E2, text = 0xFFB91C1C, accent = 0xFFEF4444;
    }
    return { { u"background"_s, QColor::fromRgba(bg) }, { u"text"_s, QColor::fromRgba(text) }, { u"accent"_s, QColor::fromRgba(accent) } };
}

#include "moc_schedule_detail_state.cpp"
