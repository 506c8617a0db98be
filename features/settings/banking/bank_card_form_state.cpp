/*
 * Holds what the user types into the card form and turns it into the body of a create or update
 * call. Setup fills the fields from a card, or leaves them blank for a new one, and its presence
 * then decides the mode for the rest of the form's life. Setters emit changed when something
 * really changes. A save goes from saveNow through saveBody, which may stop it with a number
 * error, then to the backend; success sets m_done and emits done so that the modal can close.
 */
#include "bank_card_form_state.h"

#include "banking_rules.h"
#include "core/i18n.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"
#include "ui/components/overlays/zv_toasts.h"

#include <exception>

using namespace Qt::StringLiterals;

BankCardFormState::BankCardFormState(QObject* parent)
    : PageState(parent)
{
    // The saving property notifies through changed, so the start and end of an action must be
    // passed on or the bindings on it would keep their old value.
    connect(this, &PageState::actingChanged, this, &BankCardFormState::changed);
}

void BankCardFormState::setup(const QList<ShopBankAccount>& accounts, const std::optional<ShopBankCard>& card)
{
    // Must run before the form is shown: editMode and lastFour are constant properties and
    // accountChoices notifies on a language change, so bindings made earlier would not see these
    // values.
    m_accounts = accounts;
    m_card = card;
    m_name = card ? card->label.value_or(QString()) : QString();
    m_holder = card ? card->cardHolder.value_or(QString()) : QString();
    m_accountId = card ? card->bankAccountId : std::nullopt;
    Q_EMIT changed();
}

void BankCardFormState::setName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    Q_EMIT changed();
}

void BankCardFormState::setHolder(const QString& holder)
{
    if (holder == m_holder)
        return;
    m_holder = holder;
    Q_EMIT changed();
}

void BankCardFormState::setCardNumber(const QString& number)
{
    const QString formatted = BankingRules::formatCardNumber(number);
    // An unchanged number still goes through while an error shows, so that entering it again
    // clears the error.
    if (formatted == m_number && !m_numberError)
        return;
    m_number = formatted;
    m_numberError.reset();
    // Below four digits no brand is shown, even where one digit would do: "411" gives none, "4111"
    // gives Visa.
    m_type = BankingRules::digitsOf(number).size() < 4 ? std::nullopt : BankingRules::detectCardType(number);
    Q_EMIT changed();
}

void BankCardFormState::setAccountIdValue(const QVariant& id)
{
    // An invalid or null value from QML means no linked account; 0 is kept as an id.
    const std::optional<qint64> next = id.isValid() && !id.isNull() ? std::optional<qint64>(id.toLongLong()) : std::nullopt;
    if (next == m_accountId)
        return;
    m_accountId = next;
    Q_EMIT changed();
}

QVariantList BankCardFormState::accountChoices() const
{
    QVariantList out;
    for (const ShopBankAccount& account : m_accounts) {
        const QString bankName = account.bankName.value_or(QString());
        // The label falls back from the bank's name to the account's own label, then to a generic
        // word, so that no choice is blank.
        QString label = bankName;
        if (label.isEmpty())
            label = account.label.value_or(QString());
        if (label.isEmpty())
            label = zvTr(u"Compte"_s);
        QString color = account.bankBgColor.value_or(QString());
        // Without a colour on the record, the one nested under "bank" in the raw data is tried
        // before the fixed default.
        if (color.isEmpty())
            color = asTextOrNull(asMap(account.raw.value(u"bank"_s)).value(u"bg_color"_s)).value_or(QString());
        if (color.isEmpty())
            color = u"#6366F1"_s;
        out.append(QVariantMap {
            { u"value"_s, account.id },
            { u"label"_s, label },
            { u"subtitle"_s, BankingRules::formatIban(account.iban) },
            { u"searchText"_s, QString(bankName + u' ' + account.iban) },
            { u"badgeColor"_s, color },
            { u"badgeLogo"_s, account.iconUrl() ? QVariant(*account.iconUrl()) : QVariant() },
            { u"badgeName"_s, bankName },
        });
    }
    return out;
}

std::optional<QJsonObject> BankCardFormState::saveBody()
{
    const QString digits = BankingRules::digitsOf(m_number);
    // An edited card skips this check, because its number starts empty and is not sent. For a new
    // card "12 3" leaves three digits, hence an error and no body.
    if (!m_card && digits.size() < 4) {
        m_numberError = zvTr(u"Indiquez au moins les 4 derniers chiffres."_s);
        Q_EMIT changed();
        return std::nullopt;
    }
    QJsonObject body {
        { u"name"_s, m_name.trimmed() },
        { u"card_holder"_s, m_holder.trimmed() },
        { u"bank_account_id"_s, m_accountId ? QJsonValue(*m_accountId) : QJsonValue(QJsonValue::Null) },
    };
    if (!m_card)
        body.insert(u"card_number"_s, digits);
    return body;
}

void BankCardFormState::save()
{
    saveNow();
}

QCoro::Task<> BankCardFormState::saveNow()
{
    Repositories* repos = repositories();
    if (saving() || !repos)
        co_return;
    const std::optional<QJsonObject> body = saveBody();
    if (!body)
        co_return;
    // The call holds its own copies of the card and the body, so later typing does not alter what
    // is sent.
    const std::optional<ApiAck> ack = co_await act(
        [repos, card = m_card, body = *body] { return card ? repos->settings.updateBankCard(card->id, body) : repos->settings.createBankCard(body); },
        zvTr(u"Erreur"_s), { .name = u"save"_s, .success = zvTr(u"Carte enregistrée"_s) });
    // Without an acknowledgement m_done stays false and done is not emitted, so the form can be
    // saved again.
    if (!ack)
        co_return;
    // Saved: the form stays saving while it closes.
    m_done = true;
    // Bindings learn of m_done before the modal is asked to close.
    Q_EMIT changed();
    Q_EMIT done();
}

#include "moc_bank_card_form_state.cpp"
