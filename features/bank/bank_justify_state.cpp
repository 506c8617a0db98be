/*
 * Holds the inputs of a three-tab form that justifies a bank line, and derives its texts,
 * penalties and allocation preview from them on each read. The body's inputs come first;
 * contextReady() then picks the tab, prefills the fields and, on a VAT tab, starts loadVat(). The
 * loaded declarations feed the select, the suggested amount and the preview. saveTask() checks the
 * fields of the current tab, builds one repository call and runs it through act(), ending either
 * in an error text or in a toast followed by saved().
 */
#include "bank_justify_state.h"
#include "core/text_input.h"

#include "bank_sync_page_state.h"

#include "core/i18n.h"
#include "core/json_values.h"
#include "data/models/api_ack.h"
#include "data/models/bank_records.h"
#include "data/models/json_helpers.h"
#include "data/repositories/bank_repository.h"
#include "data/repositories/repositories.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <exception>

using namespace Qt::StringLiterals;

namespace {
namespace BankJustifyHelpers {

// The position in this list is the tab number: contextReady() looks the mode up here, while
// selectTab() and saveTask() use 0, 1 and 2 directly. A new order must be applied there too.
const QStringList kBankJustifyModes { u"motif"_s, u"declaration"_s, u"solde"_s };

// Removes the binary residue of a subtraction: 0.3 - 0.1 is slightly under 0.2 in a double and
// comes back as 0.2.
double bankJustifyCents(double value)
{
    return std::round(value * 100.0) / 100.0; // std::round rounds half away from zero
}

// QString::number ignores the locale and writes a point, so the text reads back through
// bankJustifyParse(): 1234.5 gives "1234.50".
QString bankJustifyFixed(double value)
{
    return QString::number(value, 'f', 2);
}

// The fallback of 0 makes a declaration without a usable `reste` count as having nothing left to
// pay.
double bankJustifyReste(const QJsonObject& declaration)
{
    return asDouble(declaration.value(u"reste"_s), 0.0);
}

qint64 bankJustifyId(const QJsonObject& declaration)
{
    return asInt(declaration.value(u"id"_s), 0);
}

} // namespace BankJustifyHelpers
} // namespace

using namespace BankJustifyHelpers;

double bankJustifyParse(const QString& text)
{
    QString clean = TextInput::withoutWhiteSpace(text);
    clean.replace(u',', u'.');
    bool ok = false;
    const double value = clean.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

double bankJustifyPenalties(double lineAmount, double paid)
{
    // Written as a negation so that NaN is turned away along with zero and negative amounts.
    if (!(lineAmount > 0))
        return 0.0;
    // A line of 121.00 with 100.00 paid leaves 21.00; paying more than the line gives a negative
    // gap, which ends as 0.
    const double gap = bankJustifyCents(lineAmount - paid);
    return gap > 0.005 ? gap : 0.0;
}

// With 100 and 80 open, paying 150 gives rows of 100 and 50; paying 200 gives 100, 80 and an
// unassigned row of 20.
QList<BankAllocationRow> bankJustifyAllocation(double paid, const QList<QJsonObject>& declarations)
{
    QList<BankAllocationRow> rows;
    double left = paid;
    for (const QJsonObject& declaration : declarations) {
        const double reste = bankJustifyReste(declaration);
        if (!(reste > 0))
            continue;
        if (left <= 0.005)
            break;
        const double take = std::min(reste, left);
        rows.append({ asTextOrNull(declaration.value(u"periode"_s)).value_or(QString()), take, false });
        // Rounded at every step, so that accumulated residue cannot pass the half-cent tests and
        // add a stray row.
        left = bankJustifyCents(left - take);
    }
    if (paid > 0 && left > 0.005)
        rows.append({ zvTr(u"Non imputé"_s), left, true });
    return rows;
}

BankJustifyState::BankJustifyState(QObject* parent)
    : PageState(parent)
{
}

BankJustifyState::~BankJustifyState() = default;

// Points into the repositories object, so nobody deletes it; null without repositories, which
// callers test first.
BankRepository* BankJustifyState::bank() const
{
    Repositories* all = repositories();
    return all ? &all->bank : nullptr;
}

void BankJustifyState::setLineId(qint64 id)
{
    m_lineId = id;
    Q_EMIT inputsChanged();
}

void BankJustifyState::setAmount(double amount)
{
    // The sign is dropped because the comparisons with declarations need a positive amount; the
    // direction travels separately in `incoming`.
    m_amount = std::abs(amount);
    Q_EMIT inputsChanged();
}

void BankJustifyState::setIncoming(bool incoming)
{
    m_incoming = incoming;
    Q_EMIT inputsChanged();
}

void BankJustifyState::setJustification(const QString& text)
{
    m_justification = text;
    Q_EMIT inputsChanged();
}

void BankJustifyState::setMode(const QString& mode)
{
    m_mode = mode;
    Q_EMIT inputsChanged();
}

void BankJustifyState::setMotif(const QString& text)
{
    // Writing the same text back emits nothing, which keeps a field bound in both directions from
    // notifying again.
    if (m_motif == text)
        return;
    m_motif = text;
    Q_EMIT changed();
}

void BankJustifyState::setDeclarationAmount(const QString& text)
{
    if (m_declarationAmount == text)
        return;
    m_declarationAmount = text;
    Q_EMIT changed();
}

void BankJustifyState::setBalanceAmount(const QString& text)
{
    if (m_balanceAmount == text)
        return;
    m_balanceAmount = text;
    Q_EMIT changed();
}

QStringList BankJustifyState::presets() const
{
    return m_incoming ? bankPresetsIn() : bankPresetsOut();
}

void BankJustifyState::contextReady()
{
    // An unknown or empty mode gives index -1, which the clamp turns into 0, the reason tab.
    m_tab = std::clamp(int(kBankJustifyModes.indexOf(m_mode)), 0, 2);
    m_motif = m_justification;
    if (m_amount > 0)
        m_balanceAmount = bankJustifyFixed(m_amount);
    Q_EMIT changed();
    if (m_tab != 0)
        (void)loadVat();
}

// The error is cleared because it belongs to the fields of the tab being left. Selecting a VAT tab
// again also retries a load that failed, since the options are then still absent.
void BankJustifyState::selectTab(int tab)
{
    m_tab = std::clamp(tab, 0, 2);
    m_saveError.clear();
    Q_EMIT changed();
    if (m_tab != 0)
        (void)loadVat();
}

QCoro::Task<> BankJustifyState::loadVat()
{
    // The first test keeps the loaded options for the life of the state; the second stops a tab
    // change during the request from sending another one.
    if (m_options || m_vatLoading)
        co_return;
    BankRepository* repository = bank();
    if (!repository)
        co_return;
    m_vatLoading = true;
    // Taken before the wait and tested after it, on success and on failure, before any member is
    // touched: the state may be gone by then.
    const Guard guard = this->guard();
    try {
        const VatJustifyOptions options = co_await repository->vatOptions();
        if (!guard)
            co_return;
        m_vatLoading = false;
        m_du = options.du;
        m_credit = options.credit;
        m_solde = options.solde;
        m_options = options.declarations;
        // Preselects the first declaration with something left to pay, otherwise the first of the
        // list, otherwise none.
        m_declarationId.reset();
        for (const QJsonObject& declaration : *m_options)
            if (bankJustifyReste(declaration) > 0) {
                m_declarationId = bankJustifyId(declaration);
                break;
            }
        if (!m_declarationId && !m_options->isEmpty())
            m_declarationId = bankJustifyId(m_options->first());
        // Has to come after the options and the chosen id are stored, as it reads both.
        syncDeclarationAmount();
        Q_EMIT changed();
    } catch (...) {
        if (!guard)
            co_return;
        // Without this reset the test at the top would block any later attempt.
        m_vatLoading = false;
        (void)report(std::current_exception());
    }
}

// An invalid or null id clears the choice. Either way the amount field is refilled, replacing what
// was typed.
void BankJustifyState::chooseDeclaration(const QVariant& id)
{
    if (!id.isValid() || id.isNull())
        m_declarationId.reset();
    else
        m_declarationId = asInt(QJsonValue::fromVariant(id), 0);
    syncDeclarationAmount();
    Q_EMIT changed();
}

// No id, no options and an unknown id all give 0, the same answer as a settled declaration.
double BankJustifyState::remainingOf(std::optional<qint64> id) const
{
    if (!id || !m_options)
        return 0.0;
    for (const QJsonObject& declaration : *m_options)
        if (bankJustifyId(declaration) == *id)
            return bankJustifyReste(declaration);
    return 0.0;
}

void BankJustifyState::syncDeclarationAmount()
{
    const double rest = remainingOf(m_declarationId);
    // For a line of 100: a rest of 150 suggests 100, a rest of 80 suggests 80 (the other 20 shows
    // as penalties), and a rest of 0 suggests 100. Without a line amount the rest itself is
    // suggested, and the field stays empty if that is 0 too.
    const double value = m_amount > 0 && (!(rest > 0) || rest >= m_amount) ? m_amount : rest;
    m_declarationAmount = value > 0 ? bankJustifyFixed(value) : QString();
}

QVariantList BankJustifyState::declarationChoices() const
{
    QVariantList list;
    if (!m_options)
        return list;
    for (const QJsonObject& declaration : *m_options) {
        QString label = asTextOrNull(declaration.value(u"periode"_s)).value_or(QString());
        const double reste = bankJustifyReste(declaration);
        // The paid mark wins over a remaining amount; with neither, the label is the bare period.
        if (asBool(declaration.value(u"payee"_s)))
            label += zvTr(u" · réglée"_s);
        else if (reste > 0)
            label += zvTr(u" · Reste {reste}"_s, { { u"reste"_s, opsMoney(reste) } });
        list.append(QVariantMap { { u"value"_s, bankJustifyId(declaration) }, { u"label"_s, label } });
    }
    return list;
}

QVariant BankJustifyState::declarationId() const
{
    return m_declarationId ? QVariant(*m_declarationId) : QVariant();
}

QString BankJustifyState::remainingHint() const
{
    const double rest = remainingOf(m_declarationId);
    return rest > 0 ? zvTr(u"Reste {rest}"_s, { { u"rest"_s, opsMoney(rest) } }) : zvTr(u"Rien à payer sur cette déclaration."_s);
}

// Computed from the typed text on each read, so it follows the field. Text that does not parse
// counts as 0 paid, which makes the whole line appear as penalties.
double BankJustifyState::penalties() const
{
    return bankJustifyPenalties(m_amount, bankJustifyParse(m_declarationAmount));
}

QString BankJustifyState::penaltiesText() const
{
    return opsMoney(penalties());
}

QString BankJustifyState::gapText() const
{
    return zvTr(u"Écart avec la ligne bancaire : {amount} − {text}"_s,
        { { u"amount"_s, opsMoney(m_amount) }, { u"text"_s, opsMoney(bankJustifyParse(m_declarationAmount)) } });
}

QString BankJustifyState::balanceText() const
{
    return opsMoney(m_solde);
}

QString BankJustifyState::dueText() const
{
    if (m_credit > 0)
        return zvTr(u"Dû : {due} · crédit {credit}"_s, { { u"due"_s, opsMoney(m_du) }, { u"credit"_s, opsMoney(m_credit) } });
    return zvTr(u"Dû : {due}"_s, { { u"due"_s, opsMoney(m_du) } });
}

// A local preview: saving on the balance tab sends the total alone, not these rows.
QVariantList BankJustifyState::allocation() const
{
    QVariantList list;
    if (!m_options)
        return list;
    for (const BankAllocationRow& row : bankJustifyAllocation(bankJustifyParse(m_balanceAmount), *m_options))
        list.append(QVariantMap { { u"label"_s, row.label }, { u"amountText"_s, opsMoney(row.amount) }, { u"unassigned"_s, row.unassigned } });
    return list;
}

void BankJustifyState::fail(const QString& message)
{
    m_saveError = message;
    Q_EMIT changed();
}

void BankJustifyState::save()
{
    (void)saveTask();
}

QCoro::Task<> BankJustifyState::saveTask()
{
    // The button is disabled while saving, and Enter in the reason field comes here too: one save at a time.
    if (acting())
        co_return;
    BankRepository* repository = bank();
    if (!repository)
        co_return;
    m_saveError.clear();
    Q_EMIT changed();
    // Copied into locals, like the values below, so that the call sends what was checked here even
    // if a field changes meanwhile.
    const qint64 lineId = m_lineId;
    std::function<QCoro::Task<ApiAck>()> call;
    QString fallback;
    if (m_tab == 0) {
        const QString reason = m_motif.trimmed();
        if (reason.isEmpty()) {
            fail(zvTr(u"Indiquez un motif."_s));
            co_return;
        }
        call = [=] { return repository->justify(lineId, reason); };
        fallback = zvTr(u"Justification enregistrée."_s);
    } else {
        const double value = bankJustifyParse(m_tab == 1 ? m_declarationAmount : m_balanceAmount);
        // Also stops text that did not parse, since bankJustifyParse() reads it as 0.
        if (!(value > 0)) {
            fail(zvTr(u"Indiquez un montant supérieur à zéro."_s));
            co_return;
        }
        if (m_tab == 1) {
            // The excess goes along as a separate value, absent when there is none: for a line of
            // 121.00 and 100.00 typed, the call gets 100.00 and 21.00.
            const double extra = penalties();
            const std::optional<qint64> declarationId = m_declarationId;
            call = [=] {
                return repository->justifyVat(lineId, u"declaration"_s, value, declarationId, extra > 0.005 ? std::optional<double>(extra) : std::nullopt);
            };
        } else {
            call = [=] { return repository->justifyVat(lineId, u"solde"_s, value); };
        }
        fallback = zvTr(u"Paiement TVA enregistré."_s);
    }
    // A refusal (success false) saves nothing: its message shows in the footer and the modal stays open; a 401 ends
    // the session (no message).
    const std::optional<ApiAck> ack = co_await act(std::move(call), zvTr(u"L'enregistrement a échoué."_s),
        { .how = PageContext::Report::Quiet,
            .failed = [this](const std::optional<QString>& message, std::exception_ptr) { fail(message.value_or(QString())); } });
    // Nothing to show here: the failure callback has already placed its message.
    if (!ack)
        co_return;
    toast(ack->message.isEmpty() ? fallback : ack->message, ZvToasts::Success);
    Q_EMIT saved();
}

#include "moc_bank_justify_state.cpp"
