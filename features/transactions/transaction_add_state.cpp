/*
 * Holds the form of a cash movement, fills its choices and sends it to the backend. The context's
 * arrival starts the single load, which reads accounts, then cards, then payment types, and
 * preselects a payment type. The setters store what the view edits and emit changed(), the one
 * signal behind the form's fields, choices and errors. Saving validates first, then creates the
 * movement through act(), and saved() follows only an acknowledged creation. The function at the
 * end opens the modal and reduces its result to true or nothing.
 */
#include "transaction_add_state.h"

#include "core/i18n.h"
#include "data/repositories/reference_repository.h"
#include "data/repositories/repositories.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/transactions_repository.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonObject>
#include <QTime>
#include <QUrl>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

// Turns a select's value into an id. A cleared select (undefined or null) and a text that is no
// number both give none; without the `ok` check, "abc" would become id 0.
std::optional<qint64> txAddId(const QVariant& id)
{
    bool ok = false;
    const qint64 value = id.toLongLong(&ok);
    return id.isValid() && !id.isNull() && ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

TransactionAddState::TransactionAddState(QObject* parent)
    : PageState(parent)
{
}

void TransactionAddState::contextReady()
{
    load();
}

void TransactionAddState::setDirection(const QString& direction)
{
    // Only the two known directions get in; an unchanged or unknown one emits nothing, so a
    // two-way binding does not echo.
    if (direction == m_direction || (direction != "in"_L1 && direction != "out"_L1))
        return;
    m_direction = direction;
    Q_EMIT changed();
}

void TransactionAddState::setAmountText(const QString& text)
{
    if (text == m_amount)
        return;
    m_amount = text;
    Q_EMIT changed();
}

void TransactionAddState::setDescription(const QString& text)
{
    if (text == m_description)
        return;
    // Keeps the first 500 characters; the rest is dropped without an error.
    m_description = text.left(500);
    Q_EMIT changed();
}

void TransactionAddState::setDate(const QDate& date)
{
    if (!date.isValid() || date == m_date)
        return;
    m_date = date;
    Q_EMIT changed();
}

void TransactionAddState::setPaymentTypeId(const QVariant& id)
{
    m_paymentTypeId = txAddId(id);
    Q_EMIT changed();
}

void TransactionAddState::setBankAccountId(const QVariant& id)
{
    m_bankAccountId = txAddId(id);
    Q_EMIT changed();
}

void TransactionAddState::setBankCardId(const QVariant& id)
{
    m_bankCardId = txAddId(id);
    Q_EMIT changed();
}

std::optional<double> TransactionAddState::parseAmount(const QString& text)
{
    bool ok = false;
    // The copy is needed because replace() edits in place. "12,50" gives 12.5, while "1.234,50"
    // becomes "1.234.50" and gives none. The sign is not checked here but in saveTask.
    const double value = QString(text).replace(u',', u'.').trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

void TransactionAddState::load()
{
    if (m_loadStarted)
        return;
    // Set before the task starts: loadTask appends to the lists, so a second run would show each
    // choice twice.
    m_loadStarted = true;
    (void)loadTask();
}

QCoro::Task<> TransactionAddState::loadTask()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const Guard alive = newGeneration(); // the page's load: an older one's answer is dropped
    // Not read: the account and card selects stay empty and say so (`notRead` holds "accounts", "cards").
    const QList<ShopBankAccount> accounts
        = (co_await read(repos->settings.bankAccounts(), zvTr(u"Impossible de charger les comptes bancaires."_s), { .name = u"accounts"_s }))
              .value_or(QList<ShopBankAccount> {});
    // Checked after each wait, before any member is touched, as a newer generation may have
    // replaced this load meanwhile.
    if (!alive)
        co_return;
    const QList<ShopBankCard> cards
        = (co_await read(repos->settings.bankCards(), zvTr(u"Impossible de charger les cartes bancaires."_s), { .name = u"cards"_s }))
              .value_or(QList<ShopBankCard> {});
    if (!alive)
        co_return;
    for (const ShopBankAccount& account : accounts) {
        // The bank's name comes first, then the account's label; missing and empty count the same.
        // With neither, the item reads "Compte".
        const QString name = account.bankName.value_or(QString()).isEmpty() ? account.label.value_or(QString()) : *account.bankName;
        // Only an IBAN longer than 8 characters is shortened, to its first 8 and "…".
        const QString iban = account.iban.size() > 8 ? account.iban.left(8) + u"…"_s : account.iban;
        m_accounts.append(QVariantMap { { u"value"_s, account.id }, { u"label"_s, QString((name.isEmpty() ? zvTr(u"Compte"_s) : name) + u" · "_s + iban) } });
    }
    for (const ShopBankCard& card : cards) {
        // Same order of choice as for accounts: the label, the card type, then "Carte", as in
        // "Carte · •1234".
        const QString name = card.label.value_or(QString()).isEmpty() ? card.cardType.value_or(QString()) : *card.label;
        m_cards.append(QVariantMap {
            { u"value"_s, card.id }, { u"label"_s, QString((name.isEmpty() ? zvTr(u"Carte"_s) : name) + u" · •"_s + card.lastFour.value_or(QString())) } });
    }
    // Payment types come last and are caught here, so their failure still ends the loading and
    // shows the accounts and cards already gathered.
    try {
        const QList<PaymentType> types = co_await repos->reference.paymentTypes();
        if (!alive)
            co_return;
        std::optional<qint64> cash;
        for (const PaymentType& type : types) {
            if (!type.isActive)
                continue;
            m_paymentTypes.append(QVariantMap { { u"value"_s, type.id }, { u"label"_s, type.name } });
            // The first active type with the slug "cash" wins; inactive ones were skipped above
            // and can be neither listed nor preselected.
            if (!cash && type.slug == "cash"_L1)
                cash = type.id;
        }
        // Without an active cash type the first listed one is chosen, and none when the list is
        // empty.
        m_paymentTypeId = cash ? cash : (m_paymentTypes.isEmpty() ? std::nullopt : txAddId(m_paymentTypes.first().toMap().value(u"value"_s)));
        setLoading(false);
        Q_EMIT changed();
    } catch (...) {
        if (!alive)
            co_return;
        // The loading ends and the view is told before the error is reported, so the form shows
        // even without payment types.
        setLoading(false);
        Q_EMIT changed();
        (void)report(std::current_exception());
    }
}

void TransactionAddState::save()
{
    (void)saveTask();
}

QCoro::Task<> TransactionAddState::saveTask()
{
    Repositories* repos = repositories();
    // act() runs one action at a time; returning here keeps a second press from validating again
    // or creating the movement twice.
    if (!repos || acting())
        co_return;
    const std::optional<double> amount = parseAmount(m_amount);
    const QString description = m_description.trimmed();
    // Both fields are checked before returning, so both messages show at once, and a corrected
    // field has its old message cleared. An amount of 0 is refused like a negative one.
    m_amountError = !amount || *amount <= 0 ? zvTr(u"Montant invalide"_s) : QString();
    m_descriptionError = description.isEmpty() ? zvTr(u"Description requise"_s) : QString();
    Q_EMIT changed();
    if (!m_amountError.isEmpty() || !m_descriptionError.isEmpty())
        co_return;
    // The account and card are sent only when chosen; otherwise their keys are absent rather than
    // null.
    QJsonObject extra;
    if (m_bankAccountId)
        extra.insert(u"bank_account_id"_s, *m_bankAccountId);
    if (m_bankCardId)
        extra.insert(u"bank_card_id"_s, *m_bankCardId);
    // Locals let the lambda capture values; naming the members inside it would capture `this` and
    // read whatever the form holds when it runs.
    const QString direction = m_direction;
    // The form has no time of day, so the movement is dated at midnight local time.
    const QDateTime date(m_date, QTime(0, 0));
    const std::optional<qint64> paymentTypeId = m_paymentTypeId;
    // A refusal (success false) keeps the form, with its message.
    const std::optional<ApiAck> ack = co_await act([=] { return repos->transactions.create(*amount, direction, date, extra, paymentTypeId, description); },
        zvTr(u"Enregistrement impossible."_s), { .success = zvTr(u"Mouvement enregistré"_s) });
    if (ack)
        Q_EMIT saved();
}

QCoro::Task<std::optional<bool>> showTransactionAddModal(QPointer<PageContext> context)
{
    // The QPointer is null when the context is gone. It is tested before the wait and not used
    // after it, when the context may no longer exist.
    if (!context)
        co_return std::nullopt;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Transactions/AddBody.qml"_s);
    options.title = u"Nouveau mouvement de caisse"_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF055));
    options.size = ZvModalSize::Lg;
    const QVariant result = co_await context->modal(options);
    // A false result counts as no result, so callers receive true or nothing, never false.
    if (result.isValid() && !result.isNull() && result.toBool())
        co_return true;
    co_return std::nullopt;
}

#include "moc_transaction_add_state.cpp"
