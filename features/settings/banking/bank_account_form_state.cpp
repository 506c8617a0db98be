/*
 * Backs the form for one bank account, from typing to the request that saves or deletes it. Each
 * IBAN change sets or clears the error at once and, if long enough, schedules a delayed lookup
 * that can fill in the bank name and BIC. Saving checks the fields again, builds the JSON body and
 * sends an update or a creation; success ends in finish(), which asks the modal to close. Saving
 * and deleting run under the same action name, so saving() covers both and blocks a second write.
 */
#include "bank_account_form_state.h"

#include "banking_rules.h"
#include "core/i18n.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"
#include "ui/components/format/ops_debouncer.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <exception>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
namespace BankAccountFormTexts {

// A function and not a constant, so the text is translated when it is needed. Typing and saving
// both use it.
QString duplicate()
{
    return zvTr(u"Cet IBAN existe déjà pour votre boutique par défaut."_s);
}

QString invalid()
{
    return zvTr(u"IBAN invalide"_s);
}

} // namespace BankAccountFormTexts
} // namespace

using namespace BankAccountFormTexts;

BankAccountFormState::BankAccountFormState(QObject* parent)
    : PageState(parent)
    , m_debouncer(new OpsDebouncer(500ms, this))
{
    // saving() depends on the base class's running actions but notifies through changed, so
    // without this link QML would miss the start and end of a request.
    connect(this, &PageState::actingChanged, this, &BankAccountFormState::changed);
}

BankAccountFormState::~BankAccountFormState() = default;

// Call it before QML binds to the form: editMode, locked, canDelete and defaultLocked are CONSTANT
// and come from these two values. It leaves the card number and the errors untouched, so it suits
// a fresh form.
void BankAccountFormState::setup(const QList<ShopBankAccount>& accounts, const std::optional<ShopBankAccount>& account)
{
    m_accounts = accounts;
    m_account = account;
    m_bankName = account ? account->bankName.value_or(QString()) : QString();
    m_iban = account ? BankingRules::formatIban(account->iban) : QString();
    m_bic = account ? account->bic.value_or(QString()) : QString();
    // An edited account keeps its own flag; a new one starts as default only if the list is empty.
    m_default = account ? account->isDefault : accounts.isEmpty();
    Q_EMIT changed();
}

bool BankAccountFormState::locked() const
{
    return m_account && asBool(m_account->raw.value(u"bank_sync_connected"_s), false);
}

void BankAccountFormState::setBankName(const QString& name)
{
    if (name == m_bankName)
        return;
    m_bankName = name;
    Q_EMIT changed();
}

bool BankAccountFormState::exists(const QString& cleanIban) const
{
    for (const ShopBankAccount& other : m_accounts) {
        // Without this skip, an edited account would count as a duplicate of itself.
        if (m_account && other.id == m_account->id)
            continue;
        // Only the stored side is cleaned here; the caller must pass an IBAN that is already
        // clean, or equal ones would not match.
        if (BankingRules::cleanIban(other.iban) == cleanIban)
            return true;
    }
    return false;
}

void BankAccountFormState::setIban(const QString& iban)
{
    if (iban == m_iban)
        return;
    m_iban = iban;
    const QString clean = BankingRules::cleanIban(iban);
    // The order matters: a duplicate is reported at any length, while a wrong IBAN is reported
    // only from 15 characters on. With 10 characters the user is still typing and sees no error.
    if (exists(clean))
        m_ibanError = duplicate();
    else if (clean.size() < 15 || BankingRules::validIban(clean))
        m_ibanError.reset();
    else
        m_ibanError = invalid();
    if (clean.size() >= 8) {
        // The callback runs later, when the form may be gone, so it tests the guard before
        // touching it. It holds its own copy of the clean IBAN, which lookUp() compares with the
        // field afterwards.
        m_debouncer->run(u"iban"_s, [this, alive = guard(), clean]() -> QCoro::Task<> {
            if (alive)
                co_await lookUp(clean);
        });
    } else {
        // A lookup scheduled for a longer text is not cancelled here; its answer no longer matches
        // the field and is dropped in lookUp().
        m_detected.reset();
    }
    Q_EMIT changed();
}

// The IBAN is taken by value because the coroutine needs it after the wait, when a caller's string
// may no longer exist.
QCoro::Task<> BankAccountFormState::lookUp(QString cleanIban)
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const Guard alive = guard();
    m_lookingUp = true;
    Q_EMIT changed();
    std::optional<IbanDetection> found;
    try {
        found = co_await repos->bank.detectIban(cleanIban);
    } catch (...) {
        // A failed lookup leaves the fields as they are.
    }
    if (!alive)
        co_return;
    // Cleared before the answer is judged, so the busy mark also ends after a failed or outdated
    // lookup.
    m_lookingUp = false;
    // An answer for an IBAN the field no longer holds names another bank: it is dropped.
    if (found && BankingRules::cleanIban(m_iban) == cleanIban) {
        // An answer without a bank clears the detected one but leaves the name and BIC fields
        // alone.
        m_detected = asMapOrNull(found->raw.value(u"bank"_s));
        if (m_detected) {
            m_bankName = asTextOrNull(m_detected->value(u"name"_s)).value_or(QString());
            const QString bic = asTextOrNull(m_detected->value(u"bic"_s)).value_or(QString());
            // An answer without a BIC must not wipe the one already typed.
            if (!bic.isEmpty()) {
                m_bic = bic;
                m_bicError.reset();
            }
        }
    }
    Q_EMIT changed();
}

void BankAccountFormState::setBic(const QString& bic)
{
    if (bic == m_bic)
        return;
    m_bic = bic;
    // Typing clears the error even if the field is now empty; the next saveBody() decides again.
    m_bicError.reset();
    Q_EMIT changed();
}

void BankAccountFormState::setCardNumber(const QString& number)
{
    // The comparison uses the formatted text, so input that differs only in formatting emits
    // nothing.
    const QString formatted = BankingRules::formatCardNumber(number);
    if (formatted == m_cardNumber)
        return;
    m_cardNumber = formatted;
    m_cardType = BankingRules::detectCardType(formatted);
    Q_EMIT changed();
}

void BankAccountFormState::setDefault(bool value)
{
    // With no account in the list the flag can't be changed: the first account has to be the
    // default.
    if (value == m_default || defaultLocked())
        return;
    m_default = value;
    Q_EMIT changed();
}

std::optional<QJsonObject> BankAccountFormState::saveBody()
{
    // The checks run again because typing accepts more than saving does: an empty IBAN shows no
    // error in setIban() but is refused here.
    const QString iban = BankingRules::cleanIban(m_iban);
    const QString bic = m_bic.trimmed().toUpper();
    if (exists(iban))
        m_ibanError = duplicate();
    else if (iban.isEmpty() || !BankingRules::validIban(iban))
        m_ibanError = invalid();
    else
        m_ibanError.reset();
    if (bic.isEmpty())
        m_bicError = zvTr(u"Le BIC est obligatoire."_s);
    else
        m_bicError.reset();
    // Sent before the early return, so a refused save shows the IBAN and BIC errors together.
    Q_EMIT changed();
    if (m_ibanError || bic.isEmpty())
        return std::nullopt;

    QJsonObject body;
    // A locked account sends only is_default, so its bank details can't be overwritten, though the
    // checks above still apply to them.
    if (!locked()) {
        body.insert(u"bank_name"_s, m_bankName.trimmed());
        body.insert(u"iban"_s, iban);
        body.insert(u"bic"_s, bic);
    }
    body.insert(u"is_default"_s, m_default || m_accounts.isEmpty());
    if (!m_account) {
        // Card digits go out only with a new account. Three or fewer leave the key out without
        // refusing the save.
        const QString digits = BankingRules::digitsOf(m_cardNumber);
        if (digits.size() >= 4)
            body.insert(u"card_number"_s, digits);
    }
    return body;
}

void BankAccountFormState::save()
{
    saveNow();
}

QCoro::Task<> BankAccountFormState::saveNow()
{
    Repositories* repos = repositories();
    // Stops a second click during a request, and also after success, as m_done keeps saving() true
    // until the form closes.
    if (saving() || !repos)
        co_return;
    const std::optional<QJsonObject> body = saveBody();
    if (!body)
        co_return;
    // The lambda owns copies of the account and the body, so the request doesn't depend on the
    // form's fields. Having an account means update, none means create.
    const std::optional<ApiAck> ack
        = co_await act([repos, account = m_account,
                           body = *body] { return account ? repos->settings.updateBankAccount(account->id, body) : repos->settings.createBankAccount(body); },
            zvTr(u"Erreur inconnue."_s), { .name = u"save"_s, .success = zvTr(u"Enregistré"_s) });
    // Without an acknowledgement the form stays open with its fields, ready for another try.
    if (ack)
        finish();
}

void BankAccountFormState::remove()
{
    removeNow();
}

QCoro::Task<> BankAccountFormState::removeNow()
{
    if (!m_account || saving())
        co_return;
    const Guard alive = guard();
    ZvConfirmOptions options;
    options.danger = true;
    options.title = u"Confirmer la suppression"_s;
    options.message = u"Voulez-vous vraiment supprimer ce compte bancaire ?"_s;
    options.confirmLabel = u"Supprimer"_s;
    options.cancelLabel = u"Annuler"_s;
    const bool yes = co_await confirm(options);
    // Fetched after the question and not before, since the repositories may no longer be available
    // once the user has answered.
    Repositories* repos = repositories();
    if (!yes || !alive || !repos)
        co_return;
    // The form's one write at a time: a save or this deletion.
    const std::optional<ApiAck> ack = co_await act([repos, id = m_account->id] { return repos->settings.deleteBankAccount(id); },
        zvTr(u"Une erreur est survenue. Réessayez."_s), { .name = u"save"_s, .success = zvTr(u"Supprimé"_s) });
    if (ack)
        finish();
}

void BankAccountFormState::finish()
{
    // Done: the form stays saving while it closes.
    m_done = true;
    // Comes before done(), whose receiver may close the form, so QML first sees saving as true.
    Q_EMIT changed();
    Q_EMIT done();
}

#include "moc_bank_account_form_state.cpp"
