/*
 * Keeps the shop's bank accounts, cards and sync status and turns them into rows for two list
 * models. Loading starts once a context is there, reads the three sources together and replaces
 * the stored data in one go; emitting changed then rebuilds both models. Actions on an account or
 * card go through run, which makes the call and, once it is acknowledged, reloads silently, so the
 * lists are not edited in place. Adding and editing open a modal around a form object, and a true
 * result leads to the same silent reload. Plain methods start the coroutines without waiting for
 * them.
 */
#include "banking_section_state.h"

#include "app/pages/settled_call.h"
#include "bank_account_form_state.h"
#include "bank_card_form_state.h"
#include "banking_rules.h"
#include "core/api_exception.h"
#include "core/i18n.h"
#include "core/zv_i18n.h"
#include "data/repositories/repositories.h"
#include "features/settings/shop_settings_controller.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>
#include <QUrlQuery>

#include <exception>

using namespace Qt::StringLiterals;

namespace {
namespace BankingSection {

// An empty text counts as missing, so a blank name from the backend also gives way to the
// fallback.
QString textOr(const std::optional<QString>& text, const QString& fallback)
{
    return text && !text->isEmpty() ? *text : fallback;
}

} // namespace BankingSection
} // namespace

using namespace BankingSection;

// The names given to the two models are the keys that buildAccountRows and buildCardRows write; a
// key added or renamed on one side has to follow on the other.
BankingSectionState::BankingSectionState(QObject* parent)
    : PageState(parent)
    , m_accountRows(new ZvRowsModel({ "id", "title", "badgeColor", "badgeLogo", "badgeName", "masked", "iban", "bic", "isDefault", "isActive",
                                        "hasTransactions", "showTransactions", "connected", "expired", "balance", "balanceNegative", "connectedTooltip" },
          "id", this))
    , m_cardRows(new ZvRowsModel(
          { "id", "brand", "title", "typeLabel", "masked", "holder", "linked", "linkedInList", "isDefault", "isActive", "canDelete" }, "id", this))
{
    // Rows are derived data: whoever changes the accounts, cards or status has to emit changed, or
    // the models keep showing the old ones.
    connect(this, &BankingSectionState::changed, this, &BankingSectionState::refreshRows);
}

void BankingSectionState::contextReady()
{
    // The rows' fallback names, balances and tooltips are written in the language of the moment: they follow a change of it.
    disconnect(m_languageFollower);
    // The earlier connection is dropped first, so a second call of contextReady does not make one
    // language change rebuild the rows twice.
    m_languageFollower = connect(&context()->i18n(), &ZvI18n::changed, this, &BankingSectionState::refreshRows);
    maybeStart();
}

void BankingSectionState::refreshRows()
{
    // Both models are rebuilt together because card rows also depend on the accounts, for the name
    // of the linked one.
    m_accountRows->replace(buildAccountRows());
    m_cardRows->replace(buildCardRows());
}

void BankingSectionState::setController(ShopSettingsController* controller)
{
    if (controller == m_controller)
        return;
    // The old controller must stop driving this section before the pointer changes. A null
    // controller is accepted: nothing is followed then, and autoReconcile reads false.
    QObject::disconnect(m_follow);
    m_controller = controller;
    if (m_controller)
        m_follow = connect(m_controller, &ShopSettingsController::changed, this, &BankingSectionState::controllerChanged);
    Q_EMIT controllerChanged();
    maybeStart();
}

void BankingSectionState::maybeStart()
{
    // Called from contextReady and from setController, in whichever order they come. The context
    // is what the first load waits for, and m_started keeps a later controller change from loading
    // again.
    if (m_started || !context())
        return;
    m_started = true;
    load();
}

bool BankingSectionState::autoReconcile() const
{
    return m_controller && m_controller->boolValue(u"bank_auto_reconcile"_s);
}

std::optional<ShopBankAccount> BankingSectionState::defaultAccount() const
{
    std::optional<ShopBankAccount> found;
    for (const ShopBankAccount& account : m_accounts) {
        if (account.isDefault)
            found = account; // the last flagged one counts
    }
    return found;
}

QString BankingSectionState::defaultLabel() const
{
    // An empty label means that no account is the default; a default account without a bank name
    // still gives a text, so the two cases stay distinct.
    const std::optional<ShopBankAccount> account = defaultAccount();
    if (!account)
        return QString();
    return textOr(account->bankName, zvTr(u"Configuré"_s));
}

std::optional<BankAccount> BankingSectionState::syncAccount(const ShopBankAccount& account) const
{
    if (!m_status)
        return std::nullopt;
    // Both sides are cleaned before comparing, so "fr76 3000" and "FR763000" are the same account.
    const QString own = BankingRules::cleanIban(account.iban);
    // A synced account without an IBAN reads as an empty text below, so without this exit an
    // account with no IBAN would match it.
    if (own.isEmpty())
        return std::nullopt;
    for (const BankAccount& synced : m_status->accounts) {
        if (BankingRules::cleanIban(synced.iban.value_or(QString())) == own)
            return synced;
    }
    return std::nullopt;
}

bool BankingSectionState::synced(const ShopBankAccount& account) const
{
    // Either the account's own flag or a matching IBAN in the sync status is enough, but while no
    // status has been read the answer is no for both.
    return m_status && (account.bankSyncConnected() || syncAccount(account).has_value());
}

bool BankingSectionState::expired(const ShopBankAccount& account) const
{
    // A live connection wins over an expired one of the same bank, so a row is not marked
    // connected and expired at once.
    if (!m_status || account.bankSyncConnected())
        return false;
    // Expired connections are matched by bank name, ignoring case, so two accounts at one bank are
    // both marked unless they are connected.
    const QString name = account.bankName.value_or(QString()).toLower();
    if (name.isEmpty())
        return false;
    for (const BankExpiredBank& bank : m_status->expiredBanks) {
        if (bank.bankName.toLower() == name)
            return true;
    }
    return false;
}

std::optional<ShopBankAccount> BankingSectionState::accountById(std::optional<qint64> id) const
{
    // Taking an optional lets a card's link, or the id of a form for a new account, be passed in
    // as it is. The result is a copy, so it stays usable across a wait during which the list is
    // replaced.
    if (!id)
        return std::nullopt;
    for (const ShopBankAccount& account : m_accounts) {
        if (account.id == *id)
            return account;
    }
    return std::nullopt;
}

std::optional<ShopBankCard> BankingSectionState::cardById(qint64 id) const
{
    for (const ShopBankCard& card : m_cards) {
        if (card.id == id)
            return card;
    }
    return std::nullopt;
}

QVariantList BankingSectionState::buildAccountRows() const
{
    QVariantList rows;
    for (const ShopBankAccount& account : m_accounts) {
        const std::optional<BankAccount> sync = syncAccount(account);
        const bool isSynced = synced(account);
        // Stands for a synced account with a non-empty token. It also proves that sync holds a
        // value, which the balance lines below rely on.
        const bool hasToken = isSynced && sync && sync->token && !sync->token->isEmpty();
        QVariantMap row {
            { u"id"_s, account.id },
            { u"title"_s, textOr(account.bankName, textOr(account.label, zvTr(u"Banque"_s))) },
            { u"badgeColor"_s, textOr(account.bgColor(), u"#6366F1"_s) },
            { u"badgeLogo"_s, account.iconUrl() ? QVariant(*account.iconUrl()) : QVariant() },
            { u"badgeName"_s, textOr(account.bankName, zvTr(u"Banque"_s)) },
            { u"masked"_s, BankingRules::maskedIban(account.iban) },
            { u"iban"_s, BankingRules::formatIban(account.iban) },
            { u"bic"_s, account.bic.value_or(QString()) },
            { u"isDefault"_s, account.isDefault },
            { u"isActive"_s, account.isActive },
            { u"hasTransactions"_s, account.transactionsCount() != 0 },
            { u"showTransactions"_s, hasToken },
            { u"connected"_s, account.bankSyncConnected() },
            { u"expired"_s, expired(account) },
        };
        // Both balance keys are left out when there is no token or no balance, so an unknown
        // balance is not shown as zero. A balance of -12.5 sets balanceNegative, 0 does not.
        if (hasToken && sync->balance) {
            row.insert(u"balance"_s, opsMoney(sync->balance));
            row.insert(u"balanceNegative"_s, *sync->balance < 0);
        }
        // Built on the account's own flag, not on synced: an account matched by IBAN alone gets no
        // tooltip.
        if (account.bankSyncConnected()) {
            const std::optional<QString> last = account.lastSyncedAt();
            row.insert(u"connectedTooltip"_s,
                last ? zvTr(u"Synchronisation automatique active · dernière synchro le {date}"_s, { { u"date"_s, *last } })
                     : zvTr(u"Synchronisation automatique active"_s));
        }
        rows.append(row);
    }
    return rows;
}

QVariantList BankingSectionState::buildCardRows() const
{
    QVariantList rows;
    for (const ShopBankCard& card : m_cards) {
        // The linked name comes from the loaded accounts, then from the account block inside the
        // card, then becomes "-". The row's linkedInList tells whether the account itself was
        // found, which a name taken from the block does not.
        const std::optional<ShopBankAccount> linked = accountById(card.bankAccountId);
        QString linkedName = linked ? linked->bankName.value_or(QString()) : QString();
        if (linkedName.isEmpty()) {
            if (const std::optional<QJsonObject> block = card.bankAccount())
                linkedName = asTextOrNull(block->value(u"bank_name"_s)).value_or(QString());
        }
        rows.append(QVariantMap {
            { u"id"_s, card.id },
            { u"brand"_s, card.cardType.value_or(QString()) },
            { u"title"_s, textOr(card.label, card.typeLabel()) },
            { u"typeLabel"_s, card.typeLabel() },
            { u"masked"_s, card.maskedNumber() },
            { u"holder"_s, textOr(card.cardHolder, u"-"_s) },
            { u"linked"_s, linkedName.isEmpty() ? u"-"_s : linkedName },
            { u"linkedInList"_s, linked.has_value() },
            { u"isDefault"_s, card.isDefault },
            { u"isActive"_s, card.isActive },
            { u"canDelete"_s, card.transactionsCount() == 0 },
        });
    }
    return rows;
}

void BankingSectionState::load(bool silent)
{
    // The task is not awaited: a QCoro coroutine starts at once and runs on after its handle is
    // dropped.
    loadNow(silent);
}

namespace {

/** The accounts, and beside them the cards and the sync status (a failure of either gives none). */
struct BankingRead {
    QList<ShopBankAccount> accounts;
    QList<ShopBankCard> cards;
    // Empty when the status could not be read; synced and expired then answer no for all accounts.
    std::optional<BankSyncStatus> status;
};

/** The three reads run at once; the accounts' failure is the read's. */
QCoro::Task<BankingRead> readBanking(Repositories* repos)
{
    // The three calls are created before the first wait, which is what lets them run side by side;
    // awaiting each as it is created would put them one after the other.
    auto accounts = settle(repos->settings.bankAccounts());
    auto cards = settle(repos->settings.bankCards());
    auto status = settle(repos->bank.status());
    SettledCall<QList<ShopBankAccount>> readAccounts = co_await std::move(accounts);
    SettledCall<QList<ShopBankCard>> readCards = co_await std::move(cards);
    SettledCall<BankSyncStatus> readStatus = co_await std::move(status);
    // Checked after all three have settled. Only the accounts' failure is passed on; failed cards
    // become an empty list and a failed status stays empty.
    if (readAccounts.failure)
        std::rethrow_exception(readAccounts.failure);
    co_return BankingRead { *readAccounts.value, readCards.value.value_or(QList<ShopBankCard>()), readStatus.value };
}

} // namespace

QCoro::Task<> BankingSectionState::loadNow(bool silent)
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // The page can be destroyed while the read is under way, so its members are touched again only
    // if this guard still holds.
    const Guard alive = guard();
    // A 401 ends the session; any other failure of the accounts gives the error state its message.
    QCoro::Task<std::optional<BankingRead>> loading
        = PageState::load(readBanking(repos), zvTr(u"Impossible de charger les comptes bancaires."_s), { .silent = silent });
    // Sent between starting the read and waiting for it, so that views can show the load in
    // progress. A silent reload skips this and leaves the display as it is until the data is
    // there.
    if (!silent)
        Q_EMIT changed();
    const std::optional<BankingRead> read = co_await std::move(loading);
    if (!alive)
        co_return;
    // After a failure the previous accounts, cards and status are kept, while changed is still
    // emitted below.
    if (read) {
        m_accounts = read->accounts;
        m_cards = read->cards;
        m_status = read->status;
    }
    Q_EMIT changed();
}

// Shared path of the account and card actions. The arguments are taken by value because the
// coroutine outlives the caller's statement. True means that the call was acknowledged and the
// page still exists after the reload, not that the reload succeeded.
QCoro::Task<bool> BankingSectionState::run(QString name, std::function<QCoro::Task<ApiAck>()> call, QString successText)
{
    const std::optional<ApiAck> ack = co_await act(std::move(call), zvTr(u"Une erreur est survenue. Réessayez."_s), { .name = name, .success = successText });
    // A failed call ends here without a reload, as there is nothing new to read.
    if (!ack)
        co_return false;
    const Guard alive = guard();
    co_await loadNow(true);
    co_return bool(alive);
}

void BankingSectionState::setDefaultAccount(qint64 id)
{
    // Default, toggle and delete of one account share the action name, "account:7" for id 7, so
    // the view can follow them as one busy state for that row.
    if (Repositories* repos = repositories())
        run(
            u"account:%1"_s.arg(id), [repos, id] { return repos->settings.setDefaultBankAccount(id); }, zvTr(u"Compte par défaut mis à jour"_s));
}

void BankingSectionState::toggleAccount(qint64 id)
{
    toggleAccountNow(id);
}

QCoro::Task<> BankingSectionState::toggleAccountNow(qint64 id)
{
    // This copy, taken before the dialog, decides both the question and the success text, so the
    // two agree even if the list is reloaded while the dialog is open.
    const std::optional<ShopBankAccount> account = accountById(id);
    if (!account)
        co_return;
    const Guard alive = guard();
    ZvConfirmOptions options;
    if (account->isActive) {
        options.type = ZvConfirmType::Warning;
        options.title = u"Archiver ce compte ?"_s;
        options.message = u"Le compte sera désactivé et apparaîtra en grisé. Vous pourrez le réactiver à tout moment."_s;
        options.confirmLabel = u"Archiver"_s;
    } else {
        options.type = ZvConfirmType::Info;
        options.title = u"Réactiver ce compte ?"_s;
        options.message = u"Le compte sera de nouveau actif et disponible pour les transactions et factures."_s;
        options.confirmLabel = u"Réactiver"_s;
    }
    options.cancelLabel = u"Annuler"_s;
    const bool yes = co_await confirm(options);
    Repositories* repos = repositories();
    if (!yes || !alive || !repos)
        co_return;
    co_await run(
        u"account:%1"_s.arg(id), [repos, id] { return repos->settings.toggleBankAccount(id); },
        account->isActive ? zvTr(u"Compte bancaire désactivé"_s) : zvTr(u"Compte bancaire activé"_s));
}

void BankingSectionState::deleteAccount(qint64 id)
{
    deleteAccountNow(id);
}

QCoro::Task<> BankingSectionState::deleteAccountNow(qint64 id)
{
    const Guard alive = guard();
    ZvConfirmOptions options;
    options.danger = true;
    options.title = u"Confirmer la suppression"_s;
    options.message = u"Voulez-vous vraiment supprimer ce compte bancaire ?"_s;
    options.confirmLabel = u"Supprimer"_s;
    options.cancelLabel = u"Annuler"_s;
    const bool yes = co_await confirm(options);
    Repositories* repos = repositories();
    if (!yes || !alive || !repos)
        co_return;
    // The row disappears through the reload in run, not by removing it from m_accounts here.
    co_await run(
        u"account:%1"_s.arg(id), [repos, id] { return repos->settings.deleteBankAccount(id); }, zvTr(u"Supprimé"_s));
}

void BankingSectionState::copyIban(qint64 id)
{
    const std::optional<ShopBankAccount> account = accountById(id);
    if (!account)
        return;
    // The copied text has no blanks, unlike the grouped form in the row: "FR76 3000" is copied as
    // "FR763000".
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(BankingRules::cleanIban(account->iban));
    toast(zvTr(u"IBAN copié"_s), ZvToasts::Success);
}

void BankingSectionState::openTransactions(qint64 id)
{
    const std::optional<ShopBankAccount> account = accountById(id);
    if (!account)
        return;
    const std::optional<BankAccount> sync = syncAccount(*account);
    // The same condition as showTransactions in the rows, tested again because the status may have
    // changed since the row was built.
    if (!synced(*account) || !sync || !sync->token || sync->token->isEmpty())
        return;
    // The token goes into the query encoded, so that no character of it changes the address.
    QUrlQuery query;
    // QUrlQuery expects delimiters in a value to be encoded already, and leaves "+" alone.
    // Encoding first turns "a+b&c" into "a%2Bb%26c", which stays one value.
    query.addQueryItem(u"account"_s, QString::fromLatin1(QUrl::toPercentEncoding(*sync->token)));
    go(u"/integrations/bank-sync?"_s + query.toString(QUrl::FullyEncoded));
}

void BankingSectionState::connectBank()
{
    go(u"/integrations/bank-sync?connect=1"_s);
}

void BankingSectionState::openAccount(const QVariant& id)
{
    // An invalid or null id from QML opens an empty form; any other value is looked up as an
    // account to edit.
    openAccountNow(id.isValid() && !id.isNull() ? std::optional<qint64>(id.toLongLong()) : std::nullopt);
}

QCoro::Task<> BankingSectionState::openAccountNow(std::optional<qint64> id)
{
    const std::optional<ShopBankAccount> account = accountById(id);
    // An id that is no longer in the list opens nothing; otherwise the missing account would turn
    // the edit into an add.
    if (id && !account)
        co_return;
    const Guard alive = guard();
    // The page is the form's parent, so the form goes with it if the page is destroyed while the
    // modal is open.
    auto* form = new BankAccountFormState(this);
    form->setContext(context());
    form->setup(m_accounts, account);
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Settings/BankAccountForm.qml"_s);
    options.title = account ? u"Modifier le compte bancaire"_s : u"Ajouter un compte bancaire"_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF09D));
    options.size = ZvModalSize::Md;
    options.properties = { { u"form"_s, QVariant::fromValue(form) } };
    const QVariant closed = co_await modal(options);
    // Comes before the form is touched: with the page gone, its child form is gone too and the
    // pointer dangles.
    if (!alive)
        co_return;
    // Deferred to the event loop, so that the closing modal's pending work can finish before the
    // form is deleted.
    form->deleteLater();
    // The form closes with true after a save; a cancelled or dismissed modal gives anything else
    // and costs no reload.
    if (closed.isValid() && closed.toBool())
        co_await loadNow(true);
}

void BankingSectionState::openCard(const QVariant& id)
{
    openCardNow(id.isValid() && !id.isNull() ? std::optional<qint64>(id.toLongLong()) : std::nullopt);
}

QCoro::Task<> BankingSectionState::openCardNow(std::optional<qint64> id)
{
    const std::optional<ShopBankCard> card = id ? cardById(*id) : std::nullopt;
    // As with accounts, an unknown id stops here, because setup takes an empty card to mean a new
    // one.
    if (id && !card)
        co_return;
    const Guard alive = guard();
    auto* form = new BankCardFormState(this);
    form->setContext(context());
    // The accounts are passed along as choices for the card's linked account. Setup has to come
    // before the modal, since the form's constant properties are read when its QML is built.
    form->setup(m_accounts, card);
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Settings/BankCardForm.qml"_s);
    options.title = card ? u"Modifier la carte"_s : u"Ajouter une carte"_s;
    options.subtitle = u"Renseignez les informations de votre carte"_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF09D));
    options.size = ZvModalSize::Md;
    options.properties = { { u"form"_s, QVariant::fromValue(form) } };
    const QVariant closed = co_await modal(options);
    if (!alive)
        co_return;
    form->deleteLater();
    if (closed.isValid() && closed.toBool())
        co_await loadNow(true);
}

void BankingSectionState::setDefaultCard(qint64 id)
{
    // The "card:" prefix keeps card 7 apart from account 7 among the running actions.
    if (Repositories* repos = repositories())
        run(
            u"card:%1"_s.arg(id), [repos, id] { return repos->settings.setDefaultBankCard(id); }, zvTr(u"Carte définie par défaut"_s));
}

void BankingSectionState::toggleCard(qint64 id)
{
    // Unlike an account, a card is switched without a question, and one text serves both
    // directions.
    if (Repositories* repos = repositories())
        run(
            u"card:%1"_s.arg(id), [repos, id] { return repos->settings.toggleBankCard(id); }, zvTr(u"Statut modifié"_s));
}

void BankingSectionState::deleteCard(qint64 id)
{
    deleteCardNow(id);
}

QCoro::Task<> BankingSectionState::deleteCardNow(qint64 id)
{
    const Guard alive = guard();
    ZvConfirmOptions options;
    options.danger = true;
    options.title = u"Supprimer la carte"_s;
    options.message = u"Voulez-vous vraiment supprimer cette carte bancaire ?"_s;
    options.confirmLabel = u"Supprimer"_s;
    options.cancelLabel = u"Annuler"_s;
    const bool yes = co_await confirm(options);
    Repositories* repos = repositories();
    if (!yes || !alive || !repos)
        co_return;
    // The reload that follows also refreshes the accounts.
    co_await run(
        u"card:%1"_s.arg(id), [repos, id] { return repos->settings.deleteBankCard(id); }, zvTr(u"Carte supprimée"_s));
}

#include "moc_banking_section_state.cpp"
