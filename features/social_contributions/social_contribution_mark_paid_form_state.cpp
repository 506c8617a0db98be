/*
 * Holds the amount and date of a payment, and delegates the type, account and card to the payment
 * choice member, re-emitting its changes as this form's signals. Opening data comes in through
 * setGiven or prefill, option lists through contextReady, and user edits through the setters. All
 * of it meets in body, which validates and builds the JSON; submit wraps that for QML.
 */
#include "social_contribution_mark_paid_form_state.h"

#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "social_contribution_vocabulary.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/schedule/zv_schedule_kit.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

QString scAmountText(double amount)
{
    // QString::number ignores the locale and writes no group separators, so the only dot to
    // replace is the decimal one: 0.5 becomes "0.50", then "0,50".
    return QString::number(amount, 'f', 2).replace(u'.', u',');
}

SocialContributionMarkPaidFormState::SocialContributionMarkPaidFormState(QObject* parent)
    : PageState(parent)
    , m_date(QDate::currentDate())
{
}

// The two ids are treated differently: the account is chosen at once, while the type is only noted
// and applied when the payment types arrive, provided none was chosen by then. Prefill therefore
// belongs before that answer.
void SocialContributionMarkPaidFormState::prefill(double amount, const QVariant& paymentTypeId, const QVariant& bankAccountId)
{
    m_amountText = scAmountText(amount);
    // An absent, null or non-numeric value ends up as 0, which the payment choice takes as no id.
    const qint64 type = paymentTypeId.isValid() && !paymentTypeId.isNull() ? paymentTypeId.toLongLong() : 0;
    const qint64 account = bankAccountId.isValid() && !bankAccountId.isNull() ? bankAccountId.toLongLong() : 0;
    m_payment.giveType(type);
    m_payment.chooseAccount(account);
    Q_EMIT changedState();
}

void SocialContributionMarkPaidFormState::setGiven(const QVariantMap& given)
{
    // Binding an equal map again stops here; otherwise prefill would overwrite an amount the user
    // has since typed.
    if (given == m_given)
        return;
    m_given = given;
    Q_EMIT givenChanged();
    // Keys missing from the map are harmless to read: no amount gives "0,00", and no id gives no
    // choice.
    prefill(given.value(u"amount"_s).toDouble(), given.value(u"paymentTypeId"_s), given.value(u"bankAccountId"_s));
}

void SocialContributionMarkPaidFormState::contextReady()
{
    // The callbacks capture `this`, so the guard goes along with them: the loads test it before
    // reporting a change or an end.
    if (Repositories* repos = repositories())
        m_payment.load(*repos, guard(),
            { [this] { Q_EMIT changedState(); }, [this] { Q_EMIT optionsLoaded(); },
                [this](QCoro::Task<> call, QString name) { return read(std::move(call), QString(), { .name = std::move(name) }); } });
}

void SocialContributionMarkPaidFormState::setAmountText(const QString& text)
{
    const QString filtered = schedDecimalFilter(text);
    // Compared after filtering, so a keystroke the filter removes raises no signal.
    if (filtered == m_amountText)
        return;
    m_amountText = filtered;
    Q_EMIT changedState();
}

void SocialContributionMarkPaidFormState::setDate(const QDate& date)
{
    // An invalid date is ignored and the last valid one stays, starting from today's date set in
    // the constructor.
    if (!date.isValid() || date == m_date)
        return;
    m_date = date;
    Q_EMIT changedState();
}

QVariantList SocialContributionMarkPaidFormState::paymentTypesValue() const
{
    return m_payment.typeValues();
}

QVariantList SocialContributionMarkPaidFormState::accountItems() const
{
    QVariantList out;
    for (const ShopBankAccount& account : m_payment.accounts()) {
        // The first part falls back from bank name to label to nothing, the second from a
        // non-empty label to the IBAN. A bank name with an empty label thus shows the name, then
        // the IBAN.
        const QString bank = account.bankName.value_or(account.label.value_or(QString()));
        const QString label = account.label && !account.label->isEmpty() ? *account.label : account.iban;
        out.append(QVariantMap { { u"value"_s, account.id }, { u"label"_s, QString(bank + u" · "_s + label) } });
    }
    return out;
}

QVariantList SocialContributionMarkPaidFormState::cardItems() const
{
    QVariantList out;
    for (const ShopBankCard& card : m_payment.cards()) {
        // An empty label counts as missing and the card type replaces it: type "debit" ending in
        // 1234 gives "debit •••• 1234".
        const QString name = card.label && !card.label->isEmpty() ? *card.label : card.cardType.value_or(QString());
        out.append(QVariantMap { { u"value"_s, card.id }, { u"label"_s, QString(name + u" •••• "_s + card.lastFour.value_or(QString())) } });
    }
    return out;
}

bool SocialContributionMarkPaidFormState::isCard() const
{
    return m_payment.isCard();
}

void SocialContributionMarkPaidFormState::choosePaymentType(qint64 id)
{
    // Only the type changes; a chosen account and card are both remembered, and the type decides
    // which of them body sends.
    m_payment.chooseType(id);
    Q_EMIT changedState();
}

void SocialContributionMarkPaidFormState::chooseBankAccount(qint64 id)
{
    m_payment.chooseAccount(id);
    Q_EMIT changedState();
}

void SocialContributionMarkPaidFormState::chooseBankCard(qint64 id)
{
    m_payment.chooseCard(id);
    Q_EMIT changedState();
}

std::optional<QJsonObject> SocialContributionMarkPaidFormState::body()
{
    const double amount = schedParse(m_amountText).toDouble();
    if (!(amount > 0.0) || !m_date.isValid()) {
        m_submitError = zvTr(u"Le montant et la date sont requis"_s);
        Q_EMIT changedState();
        return std::nullopt;
    }
    // These keys differ from those of the link form's createBody ("amount", "date"), so the two
    // bodies are not interchangeable.
    return QJsonObject { { u"amount_paid"_s, amount }, { u"paid_date"_s, opsApiDate(m_date) }, { u"payment_type_id"_s, m_payment.typeValue() },
        { u"bank_account_id"_s, m_payment.accountValue() }, { u"bank_card_id"_s, m_payment.cardValue() } };
}

QVariant SocialContributionMarkPaidFormState::submit()
{
    const std::optional<QJsonObject> out = body();
    // A valid body has five keys, null ones included, so an empty map can only mean that the form
    // was refused.
    return out ? QVariant(out->toVariantMap()) : QVariant(QVariantMap {});
}

#include "moc_social_contribution_mark_paid_form_state.cpp"
