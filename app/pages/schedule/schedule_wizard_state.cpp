/*
 * Keeps the count and rate as typed text and derives the interest and preview from them at each
 * read, so no stored figure can go stale. Moving on runs the kind's check for the current step;
 * submitting runs the kind's blocker, then posts the body through act. Both leave their error in
 * the same field, which the page reads again on changed.
 */
#include "schedule_wizard_state.h"

#include "data/repositories/repositories.h"
#include "ui/components/buttons/zv_press_gate.h"
#include "ui/components/overlays/zv_toasts.h"
#include "ui/components/schedule/zv_schedule_kit.h"

using namespace Qt::StringLiterals;

ScheduleWizardState::ScheduleWizardState(QObject* parent)
    : PageState(parent)
{
}

void ScheduleWizardState::contextReady()
{
    loadChoices();
}

void ScheduleWizardState::setFrequency(const QString& frequency)
{
    // An empty choice falls back to monthly, so the frequency is never empty.
    m_frequency = frequency.isEmpty() ? u"monthly"_s : frequency;
    Q_EMIT changed();
}

void ScheduleWizardState::setStartDate(const QDate& date)
{
    // An invalid date is ignored and the last valid start stays.
    if (!date.isValid() || date == m_start)
        return;
    m_start = date;
    Q_EMIT changed();
}

int ScheduleWizardState::count() const
{
    bool ok = false;
    // "12.5" does not parse and gives 0, but "-3" gives -3, so the checks below compare with 1
    // rather than 0.
    const int value = m_count.trimmed().toInt(&ok);
    return ok ? value : 0;
}

Decimal ScheduleWizardState::rate() const
{
    return schedParse(m_rate);
}

Decimal ScheduleWizardState::totalInterest() const
{
    return schedTotalInterest(std::max(1, count()), principal(), rate());
}

Decimal ScheduleWizardState::perInstalment(const Decimal& amount) const
{
    const int n = count();
    if (n < 1)
        return {};
    // Rounding to the cent means the instalments need not add up to the amount, as with 100 over
    // 3.
    return amount.divided(Decimal::fromInt(n), 2).value_or(Decimal());
}

QVariantList ScheduleWizardState::previewRows() const
{
    QVariantList rows;
    for (const SchedulePreviewRow& row : schedPreview(count(), m_frequency, principal(), rate(), m_start, previewFees(), previewInsurance()))
        rows.append(QVariant::fromValue(row));
    return rows;
}

std::optional<QString> ScheduleWizardState::scheduleFailure(const Decimal& amount, int maxCount, const QString& missing, const QString& tooMany) const
{
    // Tested first, so a count of 0 gets the missing text; with a maximum of 60, 60 passes and 61
    // is too many.
    if (!amount.isPositive() || count() < 1)
        return missing;
    if (count() > maxCount)
        return tooMany;
    return std::nullopt;
}

void ScheduleWizardState::next()
{
    const std::optional<QString> failure = stepFailure(m_step);
    if (failure) {
        m_stepError = failure;
    } else {
        m_stepError.reset();
        // Capped at 3: passing the check of the last step clears the error and stays there.
        m_step = std::min(3, m_step + 1);
        // The next step takes the panel's place and its size: the press that went on is an action, so that the second
        // press of a hurried double click lands on nothing (the backdrop the panel left would close the wizard).
        ZvPressGate::actionStarted();
    }
    Q_EMIT changed();
}

void ScheduleWizardState::back()
{
    if (m_step <= 1)
        return;
    --m_step;
    Q_EMIT changed();
}

void ScheduleWizardState::clearError()
{
    // Emits nothing, so the caller has to emit changed for the page to see the error go.
    m_stepError.reset();
}

QJsonValue ScheduleWizardState::optionalText(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QJsonValue() : QJsonValue(trimmed);
}

QJsonValue ScheduleWizardState::optionalId(const std::optional<qint64>& id)
{
    return id ? QJsonValue(*id) : QJsonValue();
}

std::optional<qint64> ScheduleWizardState::idOf(const QVariant& value)
{
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    // The null test matters because a null QVariant of a number type can convert to 0 with ok set.
    // A real 0 gives id 0, not none.
    return value.isValid() && !value.isNull() && ok ? std::optional<qint64>(id) : std::nullopt;
}

void ScheduleWizardState::submit()
{
    submitTask();
}

QCoro::Task<> ScheduleWizardState::submitTask()
{
    Repositories* repos = repositories();
    // No await lies between this test and setting the flag, so a second submit finds it set and
    // ends here.
    if (!repos || m_submitting)
        co_return;
    if (const std::optional<QString> blocker = submitBlocker()) {
        m_stepError = blocker;
        Q_EMIT changed();
        co_return;
    }
    m_submitting = true;
    m_stepError.reset();
    Q_EMIT changed();
    // The body is built now, so edits made during the await do not reach the post. A failure
    // clears the flag, which lets the user submit again.
    const std::optional<ApiAck> ack = co_await act([this, repos, fields = body()] { return post(repos, fields); }, submitFailureText(),
        { .name = u"submit"_s, .failed = [this](const std::optional<QString>&, std::exception_ptr) {
             m_submitting = false;
             Q_EMIT changed();
         } });
    if (!ack)
        co_return;
    // Created: the wizard closes and stays submitting until it is gone, so a click during its exit posts nothing.
    toast(createdText(), ZvToasts::Success);
    Q_EMIT finished(true);
}

#include "moc_schedule_wizard_state.cpp"
