/*
 * Feeds the detail modal of one tax estimation: it shapes the record into rows, totals and tabs
 * for QML, and runs the actions on it. Actions that alter data follow one path: wait for the user
 * or the backend, call markChanged(), reload through loadTask() where the record still exists,
 * then emit actionFinished(). A Guard is taken at the start of these coroutines and tested after
 * their waits, before members are used again. The changed flag travels through a shared outcome
 * object, which showTaxEstimationDetailModal() reads once the modal has closed.
 */
#include "tax_estimation_detail_state.h"

#include "core/api_exception.h"
#include "core/decimal.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "income_folder_action.h"
#include "tax_estimation_page_state.h"
#include "tax_kit.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"
#include "ui/components/schedule/zv_schedule_kit.h"

#include <QColor>
#include <QJSValue>
#include <QUrl>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Rounds one amount to the cent as a Decimal, so sums are exact: 0.1 + 0.2 gives 0.30, not
// 0.30000000000000004. A value that Decimal cannot hold counts as zero.
Decimal cents(double value)
{
    return Decimal::fromDouble(value).value_or(Decimal()).roundedMoney();
}

// Used for the lower bound of a bracket, so that the euro sign appears once in a range, after the
// upper bound.
QString moneyWithoutSign(double value)
{
    return opsMoney(value).remove(u'€').trimmed();
}

// Turns a ratio into a whole percentage kept within 4 to 100: 0.256 gives 26, while 0.01 would
// give 1 and is raised to 4. Because of that floor, the shares of a table may add up to more than
// 100.
int clampShare(double ratio)
{
    return std::clamp(int(std::lround(ratio * 100.0)), 4, 100);
}

} // namespace

TaxEstimationDetailState::TaxEstimationDetailState(QObject* parent)
    : TaxRecordModalState(parent)
{
}

// The type must match exactly for the value to be taken as a full record. Anything else is read as
// an id, and loadTask() needs no more than the id to fetch the rest.
void TaxEstimationDetailState::setEstimationValue(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<TaxEstimation>()) {
        setEstimation(value.value<TaxEstimation>());
        return;
    }
    setEstimation(TaxEstimation::withId(idOfValue(value)));
}

void TaxEstimationDetailState::setEstimation(const TaxEstimation& estimation)
{
    m_given = estimation;
    givenChanged();
}

// The outcome object can be set after a change was already recorded, so the flag is copied to it
// here; otherwise that change would be lost to the modal's opener.
void TaxEstimationDetailState::setOutcome(QObject* outcome)
{
    m_outcome = outcome;
    if (m_outcome && m_changed)
        m_outcome->setProperty("changed", true);
    Q_EMIT stateChanged();
}

// Remembers the change locally as well, for an outcome that is attached later by setOutcome().
void TaxEstimationDetailState::markChanged()
{
    m_changed = true;
    if (m_outcome)
        m_outcome->setProperty("changed", true);
}

void TaxEstimationDetailState::setTab(int tab)
{
    if (tab == m_tab)
        return;
    m_tab = tab;
    Q_EMIT stateChanged();
}

// The ids are fixed and do not follow the position in the list: without the salary tab the ids are
// 0, 1, 3, 4, so "Indemnités" keeps 3.
QVariantList TaxEstimationDetailState::tabs() const
{
    const TaxEstimation& e = current();
    auto entry = [](int id, const QString& label, bool solid, int code, qsizetype count) {
        return QVariantMap { { u"id"_s, id }, { u"label"_s, label }, { u"solid"_s, solid }, { u"code"_s, code }, { u"count"_s, int(count) } };
    };
    QVariantList out;
    out.append(entry(0, zvTr(u"Résumé"_s), true, 0xF200, 0));
    out.append(entry(1, zvTr(u"Versements anticipés"_s), false, 0xF274, e.advancePayments.size()));
    // Existing salary slips keep their tab even when the estimation is not complementary, so they
    // stay reachable.
    if (e.isComplementary || !e.salarySlips.isEmpty())
        out.append(entry(2, zvTr(u"Fiches de salaire"_s), true, 0xF0B1, e.salarySlips.size()));
    out.append(entry(3, zvTr(u"Indemnités"_s), true, 0xF21E, e.indemnitySlips.size()));
    out.append(entry(4, zvTr(u"Documents"_s), false, 0xF07C, 0));
    return out;
}

// Keeps m_tab untouched when its tab is absent and shows the summary instead. If m_tab is 2 and
// the last salary slip of a non-complementary estimation goes, this returns 0, and 2 again once a
// slip is back.
int TaxEstimationDetailState::shownTab() const
{
    for (const QVariant& t : tabs()) {
        if (t.toMap().value(u"id"_s).toInt() == m_tab)
            return m_tab;
    }
    return 0;
}

bool TaxEstimationDetailState::showBreakdown() const
{
    return m_detail && (!m_detail->breakdown.isEmpty() || m_detail->taxFreeAmount > 0);
}

// Builds one row per bracket, preceded by a 0% row when there is a tax-free amount. Bracket bounds
// are counted from the end of that amount, so they are shifted up for display: with 10000
// tax-free, a bracket from 0 to 15000 is shown as 10000 to 25000.
QVariantList TaxEstimationDetailState::breakdownRowsOf(const TaxEstimationDetail& detail)
{
    static const QRgb colours[5] = { 0xFF3B82F6, 0xFF6366F1, 0xFF8B5CF6, 0xFFA855F7, 0xFFD946EF };
    const double taxFree = detail.taxFreeAmount;
    const bool hasFree = taxFree > 0;
    double sumAmount = 0;
    for (const TaxBracket& b : detail.breakdown)
        sumAmount += b.amount;
    QVariantList rows;
    if (hasFree) {
        rows.append(QVariantMap { { u"range"_s, QString(u"0 → "_s + opsMoney(taxFree)) }, { u"rate"_s, u"0%"_s }, { u"taxed"_s, opsMoney(taxFree) },
            { u"tax"_s, opsMoney(0.0) }, { u"share"_s, clampShare(taxFree / (sumAmount + taxFree)) }, { u"color"_s, QColor::fromRgba(0xFF10B981) },
            { u"free"_s, true } });
    }
    const double shift = hasFree ? taxFree : 0.0;
    // The divisor matches the one used for the tax-free row. With 10000 tax-free and a single
    // bracket of 15000, the shares are 40 and 60. Without a tax-free amount, 1 is added so that
    // brackets summing to zero do not divide by zero.
    const double base = sumAmount + (hasFree ? taxFree : 1.0);
    for (int i = 0; i < detail.breakdown.size(); ++i) {
        const TaxBracket& b = detail.breakdown.at(i);
        // A bracket without a maximum is the open-ended one.
        const QString upper = b.max ? opsMoney(*b.max + shift) : u"∞"_s;
        rows.append(QVariantMap { { u"range"_s, QString(moneyWithoutSign(b.min + shift) + u" → "_s + upper) }, { u"rate"_s, TaxKit::bracketRate(b.rate) },
            { u"taxed"_s, opsMoney(b.amount) }, { u"tax"_s, opsMoney(b.tax) }, { u"share"_s, clampShare(b.amount / base) },
            { u"color"_s, QColor::fromRgba(colours[i % 5]) }, { u"free"_s, false } });
    }
    return rows;
}

// Adds up the brackets alone; the tax-free row is not part of the amount. Before the detail is
// loaded both totals are zero.
QVariantMap TaxEstimationDetailState::breakdownTotals() const
{
    Decimal amount, tax;
    if (m_detail) {
        for (const TaxBracket& b : m_detail->breakdown) {
            amount += cents(b.amount);
            tax += cents(b.tax);
        }
    }
    return { { u"amount"_s, opsMoney(amount.toDouble()) }, { u"tax"_s, opsMoney(tax.toDouble()) } };
}

// Works out income, deductions and their difference in exact cents. With an income of 30000 and
// deductions of 32000, the result is -2000, the taxable amount stops at 0, hasLoss is true and the
// loss is shown as 2000.
QVariantMap TaxEstimationDetailState::summaryOf(const TaxEstimation& e)
{
    const Decimal income = cents(e.employmentGrossAnnual) + cents(e.businessRevenue) + cents(e.indemnityGrossAnnual);
    const Decimal deductions = cents(e.socialContributionsPaid) + cents(e.professionalExpenses) + cents(e.depreciationAmount) + cents(e.otherDeductions);
    const Decimal result = income - deductions;
    const Decimal taxable = result.isNegative() ? Decimal() : result;
    // Business expenses are not deducted here; they are only compared with the professional
    // expenses that are. The note appears when both differ by more than one cent, so a rounding
    // gap of 0.01 does not trigger it.
    const bool note = e.businessExpenses > 0 && (cents(e.businessExpenses) - cents(e.professionalExpenses)).abs() > Decimal::fromScaled(1, 2);
    return { { u"income"_s, income.toDouble() }, { u"deductions"_s, deductions.toDouble() }, { u"result"_s, result.toDouble() },
        { u"taxable"_s, taxable.toDouble() }, { u"hasLoss"_s, result.isNegative() }, { u"loss"_s, result.abs().toDouble() },
        { u"showEmployment"_s, e.isComplementary }, { u"showIndemnity"_s, e.indemnityGrossAnnual > 0 }, { u"showDepreciation"_s, e.depreciationAmount > 0 },
        { u"showReplacement"_s, e.replacementIncomeReduction > 0 }, { u"expensesNote"_s, note }, { u"remainingPositive"_s, e.remainingTax > 0 },
        { u"advancesPaid"_s, e.totalAdvancePaid() } };
}

QVariantList TaxEstimationDetailState::shares() const
{
    QVariantList out;
    if (!m_detail)
        return out;
    for (const TaxShopShare& s : m_detail->shopShares) {
        // Takes the place of a logo: the first letter in upper case, or "?" for a shop without a
        // name.
        const QString initial = s.shopName.isEmpty() ? u"?"_s : s.shopName.left(1).toUpper();
        QVariantMap m { { u"name"_s, s.shopName }, { u"legalForm"_s, s.legalForm.value_or(QString()) }, { u"included"_s, s.included },
            { u"percent"_s, TaxKit::sharePercent(s.percentage) }, { u"revenue"_s, s.revenue }, { u"expenses"_s, s.expenses }, { u"netResult"_s, s.netResult },
            { u"initial"_s, initial } };
        // The logo key is left out when there is none, so QML can test for its presence.
        if (s.shopLogo && !s.shopLogo->isEmpty())
            m.insert(u"logo"_s, opsAbsUrl(*s.shopLogo).value_or(QString()));
        out.append(m);
    }
    return out;
}

QVariantList TaxEstimationDetailState::advancesOf(const TaxEstimation& e, const QDate& today)
{
    // The day is fixed once for all rows, so they are judged against the same date; an invalid
    // date means today in Brussels.
    const QDate day = today.isValid() ? today : TaxKit::todayInBrussels();
    QVariantList out;
    for (const TaxAdvancePayment& p : e.advancePayments) {
        const QString status = TaxKit::advanceStatus(p.status, p.dueDate, day);
        QString advantage = u"-"_s;
        // The rate is stored as a ratio: 0.09 is shown as "9,0%". A missing or zero rate stays a
        // dash.
        if (p.advantageRate && *p.advantageRate != 0)
            advantage = QString::number(*p.advantageRate * 100.0, 'f', 1).replace(u'.', u',') + u"%"_s;
        // Both the label and the open flag use the status computed for that day, not the stored
        // p.status.
        QVariantMap m { { u"quarter"_s, TaxKit::quarterLabel(p.quarter) }, { u"due"_s, p.dueDate ? opsDateSlash(*p.dueDate) : u"-"_s }, { u"status"_s, status },
            { u"statusLabel"_s, schedLabelOf(kInstallmentStatusLabels(), status) }, { u"amount"_s, p.amount }, { u"paid"_s, p.amountPaid },
            { u"advantage"_s, advantage }, { u"open"_s, status == "pending"_L1 || status == "overdue"_L1 } };
        if (p.transactionId)
            m.insert(u"transactionId"_s, *p.transactionId);
        out.append(m);
    }
    return out;
}

// Takes a QVariant because a slip may have no month, which QML passes as an invalid or null value.
QString TaxEstimationDetailState::slipMonth(const QVariant& month)
{
    if (!month.isValid() || month.isNull())
        return u"-"_s;
    return TaxKit::month(month.toLongLong());
}

// Each amount is rounded before it is added, so a total equals the sum of the rounded rows.
// Contributions are not totalled.
QVariantMap TaxEstimationDetailState::slipTotals(const QVariantList& slips)
{
    Decimal gross, net, withholding;
    for (const QVariant& v : slips) {
        const IncomeSlip s = v.value<IncomeSlip>();
        gross += cents(s.gross);
        net += cents(s.net);
        withholding += cents(s.withholdingTax);
    }
    return { { u"gross"_s, gross.toDouble() }, { u"net"_s, net.toDouble() }, { u"withholding"_s, withholding.toDouble() } };
}

// Loads by the id of the given record rather than current(), so it works before any detail exists
// and on every later reload.
QCoro::Task<> TaxEstimationDetailState::loadTask()
{
    if (Repositories* repos = repositories())
        co_await loadRecord(repos->taxEstimations.show(m_given.id), zvTr(u"Estimation introuvable"_s), &m_detail);
}

void TaxEstimationDetailState::sync()
{
    if (m_syncing || loading())
        return;
    syncTask();
}

// Synchronising is a reload through the same show() request as the first load; no separate call is
// sent. The success message waits for hasError() to be false.
QCoro::Task<> TaxEstimationDetailState::syncTask()
{
    const Guard g = guard();
    m_syncing = true;
    Q_EMIT stateChanged();
    co_await loadTask();
    if (!g)
        co_return;
    m_syncing = false;
    markChanged();
    if (!hasError())
        toast(zvTr(u"Données synchronisées et impôt recalculé."_s), ZvToasts::Success);
    Q_EMIT stateChanged();
    Q_EMIT actionFinished();
}

void TaxEstimationDetailState::recompute()
{
    if (m_recomputing || loading())
        return;
    recomputeTask();
}

// m_recomputing stays raised until the reload is over, which keeps recompute() from starting again
// on old figures. If the backend refuses, nothing is reloaded but the flag is still lowered.
QCoro::Task<> TaxEstimationDetailState::recomputeTask()
{
    const Guard g = guard();
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    m_recomputing = true;
    Q_EMIT stateChanged();
    const std::optional<ApiAck> ack = co_await act([repos, id = current().id] { return repos->taxEstimations.recompute(id); }, zvTr(u"Erreur"_s),
        { .name = u"recompute"_s, .success = zvTr(u"Impôt recalculé avec succès."_s) });
    if (!g)
        co_return;
    if (ack) {
        markChanged();
        co_await loadTask();
        if (!g)
            co_return;
    }
    m_recomputing = false;
    Q_EMIT stateChanged();
    Q_EMIT actionFinished();
}

void TaxEstimationDetailState::remove()
{
    removeTask();
}

// The same ending serves a refusal, a failure and a deletion: actionFinished() is emitted in each
// case, closeRequested() only after a deletion. The change is marked before closing is requested
// because the opener reads the outcome as soon as the modal ends.
QCoro::Task<> TaxEstimationDetailState::removeTask()
{
    const Guard g = guard();
    const bool confirmed = co_await confirmTaxEstimationDeletion(context(), current());
    if (!g)
        co_return;
    std::optional<ApiAck> deleted;
    if (confirmed)
        deleted = co_await act([repos = repositories(), id = current().id] { return deleteTaxEstimation(repos, id); }, zvTr(u"Erreur"_s),
            { .name = u"delete"_s, .success = zvTr(u"Estimation fiscale supprimée."_s) });
    if (!g)
        co_return;
    if (deleted)
        markChanged();
    Q_EMIT actionFinished();
    if (deleted)
        Q_EMIT closeRequested();
}

// Searches only the list of the requested kind and returns a copy, which stays valid when a reload
// replaces the lists.
std::optional<IncomeSlip> TaxEstimationDetailState::findSlip(qint64 id, bool indemnity) const
{
    const QList<IncomeSlip>& list = indemnity ? current().indemnitySlips : current().salarySlips;
    for (const IncomeSlip& slip : list) {
        if (slip.id == id)
            return slip;
    }
    return std::nullopt;
}

// A negative id asks for a new slip, so the form opens empty.
void TaxEstimationDetailState::editSlip(qint64 slipId, bool indemnity)
{
    editSlipTask(slipId < 0 ? std::nullopt : findSlip(slipId, indemnity), indemnity);
}

QCoro::Task<> TaxEstimationDetailState::editSlipTask(std::optional<IncomeSlip> slip, bool indemnity)
{
    const Guard g = guard();
    // Copied rather than referenced, since current() may be another record after the wait.
    const TaxEstimation e = current();
    const bool saved = co_await showIncomeSlipModal(context(), e.year, e.id, indemnity, std::nullopt, std::nullopt, slip);
    if (!g)
        co_return;
    co_await afterSlipChange(saved);
}

// Common ending of the edit, scan and delete actions. The reload comes before actionFinished(), so
// whoever reacts to the signal finds the new slips; without a change only the signal is sent.
QCoro::Task<> TaxEstimationDetailState::afterSlipChange(bool changedNow)
{
    const Guard g = guard();
    if (changedNow) {
        markChanged();
        co_await loadTask();
        if (!g)
            co_return;
    }
    Q_EMIT actionFinished();
}

// An id that is not in the list is ignored, without a question.
void TaxEstimationDetailState::deleteSlip(qint64 slipId, bool indemnity)
{
    if (const std::optional<IncomeSlip> slip = findSlip(slipId, indemnity))
        deleteSlipTask(*slip);
}

// The slip is taken by value, so the coroutine owns it while the question and the request are
// pending.
QCoro::Task<> TaxEstimationDetailState::deleteSlipTask(IncomeSlip slip)
{
    const Guard g = guard();
    const bool indemnity = slip.kind == "indemnity"_L1;
    ZvConfirmOptions options;
    options.title = indemnity ? u"Supprimer cette fiche d'indemnité ?"_s : u"Supprimer cette fiche de salaire ?"_s;
    // The month's name is written in the language of the moment the question is drawn.
    options.message = u"{month} {year}"_s;
    options.textValues = { { u"month"_s, zvLater([month = slip.month] { return TaxKit::month(month); }) },
        { u"year"_s, slip.year ? QString::number(*slip.year) : QString() } };
    options.confirmLabel = u"Supprimer"_s;
    options.cancelLabel = u"Annuler"_s;
    options.danger = true;
    const bool confirmed = co_await confirm(options);
    if (!g)
        co_return;
    Repositories* repos = repositories();
    // Cancelling still emits actionFinished(), so the view learns that the action is over.
    if (!confirmed || !repos) {
        Q_EMIT actionFinished();
        co_return;
    }
    const std::optional<ApiAck> ack = co_await act(
        [repos, indemnity, id = slip.id] { return indemnity ? repos->taxEstimations.deleteIndemnitySlip(id) : repos->taxEstimations.deleteSalarySlip(id); },
        zvTr(u"Erreur"_s),
        { .name = u"deleteSlip:%1"_s.arg(slip.id), .success = indemnity ? zvTr(u"Fiche d'indemnité supprimée."_s) : zvTr(u"Fiche de salaire supprimée."_s) });
    if (!g)
        co_return;
    if (!ack) {
        Q_EMIT actionFinished();
        co_return;
    }
    co_await afterSlipChange(true);
}

void TaxEstimationDetailState::scan(bool indemnity)
{
    // The lambda captures nothing and takes its values as parameters: those are copied into the
    // coroutine's frame, whereas captures would vanish with the temporary lambda at the first
    // wait.
    [](TaxEstimationDetailState* self, bool kind) -> QCoro::Task<> {
        const Guard g = self->guard();
        const bool changedNow = co_await self->runIncomeOcr(kind);
        if (g)
            co_await self->afterSlipChange(changedNow);
    }(this, indemnity);
}

namespace {

ZvModalOptions ocrPanelOptions(const QByteArray& bytes, const QString& name, const TaxEstimation& estimation, bool indemnity)
{
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/TaxEstimation/IncomeOcrPanel.qml"_s);
    options.title = u"Détection intelligente"_s;
    options.subtitle = u"Relevé d'indemnités, fiche de paie…"_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xE2CA));
    options.size = ZvModalSize::Sm;
    // The other modals opened here leave this option at its default.
    options.dismissible = false;
    options.properties
        = { { u"bytes"_s, bytes }, { u"fileName"_s, name }, { u"estimation"_s, QVariant::fromValue(estimation) }, { u"indemnity"_s, indemnity } };
    return options;
}

} // namespace

// Goes from picking a file to reading it, to the detection panel and, depending on the panel's
// answer, to the slip form. True means that slips were saved and the caller has to reload;
// cancelling or failing at any stage gives false.
QCoro::Task<bool> TaxEstimationDetailState::runIncomeOcr(bool indemnity)
{
    const Guard g = guard();
    const QList<TaxKit::PickedFile> picked = co_await TaxKit::pickFiles(&openFileDialog(), false);
    if (!g || picked.isEmpty())
        co_return false;
    const TaxKit::PickedFile file = picked.first();
    // The size is known before anything is read: a larger file is never loaded.
    if (file.size > TaxKit::kMaxReadBytes) {
        toast(zvTr(u"Fichier trop volumineux (max 20 Mo)"_s), ZvToasts::Error);
        co_return false;
    }
    // The limit is passed again because the file can grow between the choice and the reading. No
    // bytes back leads to the same message as above.
    const std::optional<QByteArray> bytes = co_await TaxKit::readFile(file.path, TaxKit::kMaxReadBytes);
    if (!g)
        co_return false;
    if (!bytes) {
        toast(zvTr(u"Fichier trop volumineux (max 20 Mo)"_s), ZvToasts::Error);
        co_return false;
    }
    // One copy serves both the panel and the form, so they work on the same estimation.
    const TaxEstimation e = current();
    QVariant closed = co_await modal(ocrPanelOptions(*bytes, file.name, e, indemnity));
    if (closed.canConvert<QJSValue>())
        closed = closed.value<QJSValue>().toVariant();
    // A panel closed without an answer gives an empty map, which counts as cancelled.
    const QVariantMap outcome = closed.toMap();
    if (!g || outcome.isEmpty())
        co_return false;
    const QString mode = outcome.value(u"mode"_s).toString();
    // With "all" no form follows and the caller reloads at once; "manual" opens an empty form of
    // the kind first asked for.
    if (mode == "all"_L1)
        co_return true;
    if (mode == "manual"_L1)
        co_return co_await showIncomeSlipModal(context(), e.year, e.id, indemnity, std::nullopt, std::nullopt, std::nullopt);
    const IncomeOcrResult result = outcome.value(u"result"_s).value<IncomeOcrResult>();
    const int index = outcome.value(u"index"_s).toInt();
    // Also covers an answer without a result: the index then reads as 0 and there are no periods
    // to match it.
    if (index < 0 || index >= result.periods.size())
        co_return false;
    toast(zvTr(u"Champs préremplis, vérifiez avant d'enregistrer"_s), ZvToasts::Success);
    // The kind comes from the panel's answer, not from the argument, so it can differ from the tab
    // where the scan began. A missing type is passed as "other", because the form would otherwise
    // default to "incapacity".
    co_return co_await showIncomeSlipModal(
        context(), e.year, e.id, outcome.value(u"indemnity"_s).toBool(), result.periods.at(index), result.indemnityType.value_or(u"other"_s), std::nullopt);
}

void TaxEstimationDetailState::webOnly(const QString& label)
{
    toast(zvTr(label) + u" : "_s + kSchedWebOnly() + u"."_s, ZvToasts::Info);
}

// Returns whether anything changed while the modal was open, however it was closed, since the
// closing value is ignored in favour of the outcome object.
QCoro::Task<bool> showTaxEstimationDetailModal(QPointer<PageContext> context, TaxEstimation estimation)
{
    if (!context)
        co_return false;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/TaxEstimation/TaxEstimationDetail.qml"_s);
    options.title = u"Estimation fiscale {year}"_s;
    options.textValues = { { u"year"_s, QString::number(estimation.year) } };
    if (estimation.reference)
        options.subtitle = *estimation.reference;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF1EC));
    options.size = ZvModalSize::Lg;
    // Created without a parent and owned by this coroutine, it has to outlive the modal that
    // writes to it; the flag is therefore read after the wait and just before the delete.
    auto* holder = new ZvModalOutcome;
    options.properties = { { u"estimation"_s, QVariant::fromValue(estimation) }, { u"outcome"_s, QVariant::fromValue(holder) } };
    (void)co_await context->modal(options);
    const bool changed = holder->changed();
    delete holder;
    co_return changed;
}

#include "moc_tax_estimation_detail_state.cpp"
