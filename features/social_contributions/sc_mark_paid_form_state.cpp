/*
 * Holds the form that records an installment as paid and turns it into a request body. prefill
 * sets the starting values, three independent loads fill the payment types, bank accounts and
 * cards, and the setters store the user's edits. body checks the amount and date and builds the
 * JSON, which submit hands over as a map; nothing is sent from here. The given payment type must
 * be set before the types arrive, because that load is what applies it.
 */
#include "sc_mark_paid_form_state.h"

#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "sc_vocab.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/schedule/zv_schedule_kit.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

QString scAmountText(double amount)
{
    // Fixed at two decimals with a comma: 1234.5 becomes "1234,50".
    return QString::number(amount, 'f', 2).replace(u'.', u',');
}

ScMarkPaidFormState::ScMarkPaidFormState(QObject* parent)
    : PageState(parent)
    , m_date(QDate::currentDate())
{
}

void ScMarkPaidFormState::prefill(double amount, const QVariant& paymentTypeId, const QVariant& bankAccountId)
{
    m_amountText = scAmountText(amount);
    // Invalid, null, zero and negative ids all end as no choice.
    const qint64 type = paymentTypeId.isValid() && !paymentTypeId.isNull() ? paymentTypeId.toLongLong() : 0;
    const qint64 account = bankAccountId.isValid() && !bankAccountId.isNull() ? bankAccountId.toLongLong() : 0;
    // Stored apart from m_paymentTypeId, which loadPaymentTypes fills once it has the list; the
    // bank account below takes effect at once.
    m_givenPaymentTypeId = type > 0 ? std::optional<qint64>(type) : std::nullopt;
    m_bankAccountId = account > 0 ? std::optional<qint64>(account) : std::nullopt;
    Q_EMIT changedState();
}

void ScMarkPaidFormState::setGiven(const QVariantMap& given)
{
    // An equal map is ignored, so assigning the same values again does not overwrite what the user
    // has typed since.
    if (given == m_given)
        return;
    m_given = given;
    // Emitted before prefill, so its listeners still see the former amount; changedState follows
    // once the new values are in. A map without an amount yields "0,00".
    Q_EMIT givenChanged();
    prefill(given.value(u"amount"_s).toDouble(), given.value(u"paymentTypeId"_s), given.value(u"bankAccountId"_s));
}

void ScMarkPaidFormState::contextReady()
{
    if (m_started)
        return;
    // Stops a repeated call from loading again. The three loads are started without waiting for
    // one another, so their answers can come in any order.
    m_started = true;
    loadPaymentTypes();
    loadAccounts();
    loadCards();
}

void ScMarkPaidFormState::setAmountText(const QString& text)
{
    // Filtering comes before the comparison: typing a character that the filter removes leaves the
    // text equal and emits nothing.
    const QString filtered = schedDecimalFilter(text);
    if (filtered == m_amountText)
        return;
    m_amountText = filtered;
    Q_EMIT changedState();
}

void ScMarkPaidFormState::setDate(const QDate& date)
{
    // An invalid date is dropped and the last valid one stays; the constructor starts with today.
    if (!date.isValid() || date == m_date)
        return;
    m_date = date;
    Q_EMIT changedState();
}

QVariantList ScMarkPaidFormState::paymentTypesValue() const
{
    return scPaymentTypeValues(m_types);
}

QVariantList ScMarkPaidFormState::accountItems() const
{
    QVariantList out;
    for (const ShopBankAccount& account : m_accounts) {
        // An absent bank name falls back to the account's label. In the second half an empty label
        // counts as missing and gives way to the IBAN.
        const QString bank = account.bankName.value_or(account.label.value_or(QString()));
        const QString label = account.label && !account.label->isEmpty() ? *account.label : account.iban;
        out.append(QVariantMap { { u"value"_s, account.id }, { u"label"_s, QString(bank + u" · "_s + label) } });
    }
    return out;
}

QVariantList ScMarkPaidFormState::cardItems() const
{
    QVariantList out;
    for (const ShopBankCard& card : m_cards) {
        // The card's type replaces a label that is absent or empty; missing last digits leave the
        // end of the text blank.
        const QString name = card.label && !card.label->isEmpty() ? *card.label : card.cardType.value_or(QString());
        out.append(QVariantMap { { u"value"_s, card.id }, { u"label"_s, QString(name + u" •••• "_s + card.lastFour.value_or(QString())) } });
    }
    return out;
}

bool ScMarkPaidFormState::isCard() const
{
    return scIsCardType(m_types, m_paymentTypeId);
}

void ScMarkPaidFormState::choosePaymentType(qint64 id)
{
    // The account and card choices are kept when the type changes, so switching back restores
    // them; body decides which one is sent.
    m_paymentTypeId = id > 0 ? std::optional<qint64>(id) : std::nullopt;
    Q_EMIT changedState();
}

void ScMarkPaidFormState::chooseBankAccount(qint64 id)
{
    m_bankAccountId = id > 0 ? std::optional<qint64>(id) : std::nullopt;
    Q_EMIT changedState();
}

void ScMarkPaidFormState::chooseBankCard(qint64 id)
{
    m_bankCardId = id > 0 ? std::optional<qint64>(id) : std::nullopt;
    Q_EMIT changedState();
}

std::optional<QJsonObject> ScMarkPaidFormState::body()
{
    const double amount = schedParse(m_amountText).toDouble();
    // Written as a negation so that NaN, for which any comparison is false, is refused along with
    // zero and negative amounts.
    if (!(amount > 0.0) || !m_date.isValid()) {
        m_submitError = zvTr(u"Le montant et la date sont requis"_s);
        Q_EMIT changedState();
        return std::nullopt;
    }
    // The account and the card exclude each other. With account 3 and card 7 both chosen, a card
    // type sends a null bank_account_id and bank_card_id 7; any other type sends 3 and null. Both
    // keys are present either way.
    const bool card = isCard();
    const auto orNull = [](const std::optional<qint64>& id) { return id ? QJsonValue(*id) : QJsonValue(QJsonValue::Null); };
    return QJsonObject { { u"amount_paid"_s, amount }, { u"paid_date"_s, opsApiDate(m_date) }, { u"payment_type_id"_s, orNull(m_paymentTypeId) },
        { u"bank_account_id"_s, card ? QJsonValue(QJsonValue::Null) : orNull(m_bankAccountId) },
        { u"bank_card_id"_s, card ? orNull(m_bankCardId) : QJsonValue(QJsonValue::Null) } };
}

QVariant ScMarkPaidFormState::submit()
{
    const std::optional<QJsonObject> out = body();
    // An empty map tells the caller the form was refused; the reason is in m_submitError.
    return out ? QVariant(out->toVariantMap()) : QVariant(QVariantMap {});
}

QCoro::Task<> ScMarkPaidFormState::loadPaymentTypes()
{
    const Guard g = guard();
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    try {
        const QList<PaymentType> types = co_await repos->reference.paymentTypes();
        if (!g)
            co_return;
        m_types = types;
        // A type the user picked while the list was loading wins, then the given one, then the
        // default taken from the list.
        if (!m_paymentTypeId)
            m_paymentTypeId = m_givenPaymentTypeId ? m_givenPaymentTypeId : scDefaultPaymentType(types);
        Q_EMIT changedState();
    } catch (...) {
    }
    // Also reached after a failed request, which leaves the list as it was, so a listener waiting
    // for the options is not left hanging.
    if (g)
        Q_EMIT optionsLoaded();
}

QCoro::Task<> ScMarkPaidFormState::loadAccounts()
{
    const Guard g = guard();
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    try {
        const QList<ShopBankAccount> accounts = co_await scActiveBankAccounts(*repos);
        // The page may be gone after the wait, so the guard comes before any member is written.
        if (!g)
            co_return;
        m_accounts = accounts;
        Q_EMIT changedState();
    } catch (...) {
    }
    if (g)
        Q_EMIT optionsLoaded();
}

QCoro::Task<> ScMarkPaidFormState::loadCards()
{
    const Guard g = guard();
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    try {
        const QList<ShopBankCard> cards = co_await scActiveBankCards(*repos);
        if (!g)
            co_return;
        m_cards = cards;
        Q_EMIT changedState();
    } catch (...) {
    }
    // Each of the three loads emits this signal for itself, so one emission does not mean that the
    // other lists have arrived.
    if (g)
        Q_EMIT optionsLoaded();
}

#include "moc_sc_mark_paid_form_state.cpp"
