/*
 * Has one income document read by the backend and leads the panel to an outcome. contextReady()
 * starts the timers and run() together: the timers advance the step during the wait, and the
 * answer stops them. A single period ends the panel at once, while several are kept in m_result
 * until use(), addAll() or cancel() is called. The bytes and the file name must be set before
 * contextReady(), because run() passes them on right away.
 */
#include "income_ocr_panel_state.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "tax_kit.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_toasts.h"

#include <cmath>

using namespace Qt::StringLiterals;

IncomeOcrPanelState::IncomeOcrPanelState(QObject* parent)
    : PageState(parent)
{
    for (size_t i = 0; i < m_timers.size(); ++i) {
        m_timers[i] = new QTimer(this);
        m_timers[i]->setSingleShot(true);
        m_timers[i]->setInterval(kStepDelays[i]);
        // Timer 0 leads to step 2 after 1200 ms, timer 1 to step 3 after 5 s and timer 2 to step 4
        // after 14 s. They start together, so the delays are not added up.
        const int next = int(i) + 2;
        connect(m_timers[i], &QTimer::timeout, this, [this, next] {
            // Step 5 belongs to a kept result, and a late timer must not move the panel back from
            // it.
            if (!m_result)
                setStep(next);
        });
    }
}

void IncomeOcrPanelState::setStep(int step)
{
    if (step == m_step)
        return;
    m_step = step;
    Q_EMIT stateChanged();
}

void IncomeOcrPanelState::stopTimers()
{
    for (QTimer* timer : m_timers)
        timer->stop();
}

// Follows the kind found in the document, not the one the panel was opened with. Without an
// indemnity type the placeholder is filled with an empty text.
QString IncomeOcrPanelState::kindLabel() const
{
    if (!m_resultIndemnity)
        return zvTr(u"Fiche de paie"_s);
    QString type;
    if (m_result && m_result->indemnityType)
        type = u" · "_s + TaxKit::knownIndemnityLabel(m_result->indemnityType);
    return zvTr(u"Relevé d'indemnités{indemnityType}"_s, { { u"indemnityType"_s, type } });
}

bool IncomeOcrPanelState::exists(const IncomeOcrPeriod& period) const
{
    if (!m_resultIndemnity) {
        for (const IncomeSlip& s : m_estimation.salarySlips) {
            if (s.month == period.month && s.year == period.year)
                return true;
        }
        return false;
    }
    // A result without a type counts as "other", the same default addAllTask() gives the slips it
    // creates; the two must stay in step.
    const QString type = m_result && m_result->indemnityType ? *m_result->indemnityType : u"other"_s;
    for (const IncomeSlip& s : m_estimation.indemnitySlips) {
        if (s.month == period.month && s.year == period.year && s.indemnityType.value_or(QString()) == type)
            return true;
    }
    return false;
}

QVariantList IncomeOcrPanelState::periods() const
{
    QVariantList out;
    if (!m_result)
        return out;
    for (const IncomeOcrPeriod& p : m_result->periods) {
        QString days;
        // Rounded to one decimal: 12.34 becomes 123.4, then 123, then 12.3. Missing or zero days
        // leave the part out.
        if (p.days && *p.days > 0)
            days = u" · "_s + opsNumber(std::round(*p.days * 10.0) / 10.0) + u" j"_s;
        const QString line = zvTr(u"Brut {gross}{days} · Préc. {withholdingTax}"_s,
            { { u"gross"_s, opsMoney(p.gross) }, { u"days"_s, days }, { u"withholdingTax"_s, opsMoney(p.withholdingTax) } });
        out.append(QVariantMap { { u"month"_s, TaxKit::monthShort(p.month).toUpper() }, { u"year"_s, p.year }, { u"net"_s, p.net }, { u"line"_s, line },
            { u"exists"_s, exists(p) } });
    }
    return out;
}

void IncomeOcrPanelState::contextReady()
{
    for (QTimer* timer : m_timers)
        timer->start();
    run();
}

QCoro::Task<> IncomeOcrPanelState::run()
{
    const Guard g = guard();
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    std::exception_ptr failure;
    IncomeOcrResult result;
    try {
        result = co_await repos->taxEstimations.analyzeSlip(m_bytes, m_fileName);
    } catch (...) {
        failure = std::current_exception();
    }
    // Tested before the failure is even looked at, because a panel closed during the reading must
    // not show a toast or emit a signal.
    if (!g)
        co_return;
    stopTimers();
    if (failure) {
        // A 401 ends the session through the report (no message); else a 422's message, or the engine's text.
        if (report(failure, QString(), PageContext::Report::Quiet)) {
            const ApiFailure read = readApiFailure(failure);
            toast(read.status == 422 && !read.message.isEmpty() ? read.message : zvTr(u"Moteur d'analyse indisponible, réessayez."_s), ZvToasts::Error);
        }
        Q_EMIT finished({});
        co_return;
    }
    // A reading without periods is not an error: the outcome sends the user to manual entry.
    if (result.periods.isEmpty()) {
        toast(zvTr(u"Type de document non reconnu, saisissez manuellement."_s), ZvToasts::Warning);
        Q_EMIT finished({ { u"mode"_s, u"manual"_s } });
        co_return;
    }
    // The type read from the document wins over the kind asked for; an unknown type keeps
    // m_indemnity.
    bool kind = m_indemnity;
    if (result.documentType == "salary_slip"_L1)
        kind = false;
    else if (result.documentType == "indemnity_statement"_L1)
        kind = true;
    // With one period there is nothing to choose, so m_result stays unset and the period is handed
    // back as index 0.
    if (result.periods.size() == 1) {
        Q_EMIT finished({ { u"mode"_s, u"period"_s }, { u"result"_s, QVariant::fromValue(result) }, { u"index"_s, 0 }, { u"indemnity"_s, kind } });
        co_return;
    }
    // The result, its kind and the step change together under one signal, so QML does not see step
    // 5 without its periods.
    m_result = result;
    m_resultIndemnity = kind;
    m_step = 5;
    Q_EMIT stateChanged();
}

// An index outside the periods is ignored, as is a choice made while addAllTask() is creating
// slips.
void IncomeOcrPanelState::use(int index)
{
    if (!m_result || m_adding || index < 0 || index >= m_result->periods.size())
        return;
    Q_EMIT finished(
        { { u"mode"_s, u"period"_s }, { u"result"_s, QVariant::fromValue(*m_result) }, { u"index"_s, index }, { u"indemnity"_s, m_resultIndemnity } });
}

// Refused during addAllTask(), whose creations would go on after the panel had reported an empty
// outcome.
void IncomeOcrPanelState::cancel()
{
    if (m_adding)
        return;
    stopTimers();
    Q_EMIT finished({});
}

void IncomeOcrPanelState::addAll()
{
    if (!m_result || m_adding)
        return;
    addAllTask();
}

QCoro::Task<> IncomeOcrPanelState::addAllTask()
{
    const Guard g = guard();
    Repositories* repos = repositories();
    if (!repos || !m_result)
        co_return;
    m_adding = true;
    Q_EMIT stateChanged();
    // The loop works on copies because it waits between slips, and the members could be replaced
    // during a wait.
    const IncomeOcrResult result = *m_result;
    const bool indemnity = m_resultIndemnity;
    const qint64 estimationId = m_estimation.id;
    int added = 0;
    for (const IncomeOcrPeriod& p : result.periods) {
        IncomeSlip slip;
        slip.kind = indemnity ? u"indemnity"_s : u"salary"_s;
        slip.year = p.year;
        slip.month = p.month;
        if (indemnity)
            slip.indemnityType = result.indemnityType.value_or(u"other"_s);
        slip.gross = p.gross;
        slip.net = p.net;
        slip.withholdingTax = p.withholdingTax;
        slip.socialContributions = p.socialContributions;
        slip.notes = result.notes;
        // Only a creation the backend accepted counts; a 401 ends the session (the report gives no message): no more creations.
        bool ended = false;
        // Slips are created one after another. A refusal that carries a message leaves ended false
        // and the loop goes on: with three periods and the second refused, added ends at 2.
        const std::optional<ApiAck> ack = co_await act(
            [repos, indemnity, estimationId, slip] {
                return indemnity ? repos->taxEstimations.createIndemnitySlip(estimationId, slip) : repos->taxEstimations.createSalarySlip(estimationId, slip);
            },
            QString(), { .name = u"add"_s, .how = PageContext::Report::Quiet, .failed = [&ended](const std::optional<QString>& message, std::exception_ptr) {
                            ended = !message;
                        } });
        if (!g || ended)
            co_return;
        if (ack)
            ++added;
    }
    toast(zvTr(u"{added} fiche(s) ajoutée(s)"_s, { { u"added"_s, added } }), ZvToasts::Success);
    Q_EMIT finished({ { u"mode"_s, u"all"_s } });
}

#include "moc_income_ocr_panel_state.cpp"
