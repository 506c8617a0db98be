/*
 * Keeps the treasury page's account, period and loaded bank data together and derives from them
 * what the page shows. Account and period come in through setRoute or from the page's own
 * controls, which also write them back to the address. A load replaces the status and the lines as
 * a pair, then viewChanged makes the bindings read again. The lists are rebuilt at each read and
 * not cached, so the fields must be set before the signal goes out.
 */
#include "bank_treasury_page_state.h"

#include "core/files/save_file.h"
#include "core/i18n.h"
#include "data/repositories/bank_repository.h"
#include "data/repositories/repositories.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_toasts.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {
namespace BankTreasuryPageHelpers {

QVariantMap treasuryAccountMap(const BankAccount& account)
{
    return QVariantMap { { u"token"_s, account.tokenText() }, { u"bankName"_s, account.bankNameText() }, { u"ibanTail"_s, bankIbanTail(account.ibanText()) },
        { u"bgColor"_s, account.bgColor.value_or(QString()) }, { u"logo"_s, account.logo() } };
}

} // namespace BankTreasuryPageHelpers
} // namespace

using namespace BankTreasuryPageHelpers;

BankTreasuryPageState::BankTreasuryPageState(QObject* parent)
    : PageState(parent)
    , m_webBaseUrl(BankRepository::defaultWebBaseUrl())
{
}

std::optional<QString> BankTreasuryPageState::tokenOf(const QString& text)
{
    // A blank text becomes no account at all, so an address without one and an address holding
    // only spaces both mean all accounts.
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

QDate BankTreasuryPageState::dateOf(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QDate();
    const QDate date = QDate::fromString(trimmed, Qt::ISODate);
    if (date.isValid())
        return date;
    // Text not accepted as a date gets a second try as an ISO date and time, of which the day is
    // kept. If that fails too the date is invalid, which stands for an open end of the period.
    return QDateTime::fromString(trimmed, Qt::ISODate).date();
}

void BankTreasuryPageState::setRoute(const QString& account, const QString& from, const QString& to)
{
    const std::optional<QString> token = tokenOf(account);
    const QDate start = dateOf(from);
    const QDate end = dateOf(to);
    const bool periodChanged = start != m_from || end != m_to;
    // An address written by syncUrl may come back here with the values already held; this test
    // then ends the round trip without a signal or a load.
    if (token == m_account && !periodChanged)
        return;
    m_account = token;
    m_from = start;
    m_to = end;
    Q_EMIT viewChanged();
    // Without a status no load starts here: contextReady does the first one and reads the period
    // stored above.
    if (periodChanged && m_status)
        (void)load();
}

void BankTreasuryPageState::setRouteTexts(const QStringList& texts)
{
    if (texts == m_route)
        return;
    m_route = texts;
    Q_EMIT routeChanged();
    // QStringList::value gives an empty string past the end, so a short list clears the missing
    // parts.
    setRoute(texts.value(0), texts.value(1), texts.value(2));
}

void BankTreasuryPageState::contextReady()
{
    (void)load();
}

void BankTreasuryPageState::reload()
{
    (void)load();
}

void BankTreasuryPageState::selectAccount(const QString& token)
{
    const std::optional<QString> next = tokenOf(token);
    if (next == m_account)
        return;
    m_account = next;
    Q_EMIT viewChanged();
    syncUrl();
}

void BankTreasuryPageState::setPeriod(const QDate& from, const QDate& to)
{
    m_from = from;
    m_to = to;
    Q_EMIT viewChanged();
    // The address and the load both read m_from and m_to, so the fields have to be set first.
    syncUrl();
    (void)load();
}

// Account a1 with a start of 5 March 2024 and no end gives ?account=a1&from=2024-03-05. An open
// end adds no pair, and bankIsoDate is only called on valid dates.
QString BankTreasuryPageState::webQuery() const
{
    QList<std::pair<QString, QString>> pairs;
    if (m_account)
        pairs.append({ u"account"_s, *m_account });
    if (m_from.isValid())
        pairs.append({ u"from"_s, bankIsoDate(m_from) });
    if (m_to.isValid())
        pairs.append({ u"to"_s, bankIsoDate(m_to) });
    return bankWebQuery(pairs);
}

void BankTreasuryPageState::syncUrl()
{
    go(m_path + webQuery());
}

void BankTreasuryPageState::openPdfReport()
{
    // The report takes the same query as the page's address, so it covers the account and period
    // on screen.
    openUrl(m_webBaseUrl + u"/integrations/bank-sync/treasury/export/pdf"_s + webQuery());
}

QCoro::Task<> BankTreasuryPageState::load()
{
    Repositories* all = repositories();
    if (!all)
        co_return;
    using Read = std::pair<BankSyncStatus, SyncLinesResult>;
    // The accounts, then every line of the period.
    auto read = [](BankRepository* bank, std::optional<QString> from, std::optional<QString> to) -> QCoro::Task<Read> {
        // The names are sorted once here, so tabs and cards share one order without sorting again.
        BankSyncStatus status = bankSortedByName(co_await bank->readStatus());
        // No account is passed on: a transfer can only be paired when the lines of both accounts
        // are there. At most 100 pages are read.
        SyncLinesResult lines = co_await fetchAllSyncLines(*bank, from, to, std::nullopt, 100);
        co_return Read(std::move(status), std::move(lines));
    };
    const QString fallback = zvTr(u"Impossible de charger les mouvements de trésorerie."_s);
    QCoro::Task<std::optional<Read>> reading = PageState::load(read(&all->bank, m_from.isValid() ? std::optional<QString>(bankIsoDate(m_from)) : std::nullopt,
                                                                   m_to.isValid() ? std::optional<QString>(bankIsoDate(m_to)) : std::nullopt),
        fallback);
    // The load has begun its generation: its guard says whether a newer one replaced it.
    const Guard current = currentGeneration();
    std::optional<Read> answer = co_await std::move(reading);
    // An overtaken answer is dropped without a signal, so the lines of an older period cannot
    // replace those of a newer one.
    if (!current)
        co_return;
    if (!answer) {
        // A 401 ends the session and gives no message: the page shows the fallback meanwhile.
        if (!hasError())
            setError(fallback);
        // The signal goes out on failure as well; the status and lines of the last good load stay
        // in place.
        Q_EMIT loaded();
        co_return;
    }
    // Both halves of the answer are stored before viewChanged, because moves() matches the lines
    // against the accounts of the status.
    m_status = std::move(answer->first);
    m_lines = std::move(answer->second.lines);
    Q_EMIT viewChanged();
    Q_EMIT loaded();
}

QList<TreasuryMove> BankTreasuryPageState::moves() const
{
    if (!m_status)
        return {};
    const BankAccount* selected = m_status->account(m_account);
    return buildTreasuryMoves(m_lines, *m_status, selected ? std::optional<QString>(selected->tokenText()) : std::nullopt);
}

QVariantList BankTreasuryPageState::accounts() const
{
    QVariantList list;
    if (!m_status)
        return list;
    for (const BankAccount& account : m_status->accounts) {
        QVariantMap map = treasuryAccountMap(account);
        // With no account chosen m_account is empty, which equals no token, so no tab is marked
        // active.
        map.insert(u"active"_s, m_account == account.tokenText());
        list.append(map);
    }
    return list;
}

QVariantList BankTreasuryPageState::accountCards() const
{
    QVariantList list;
    if (!m_status)
        return list;
    // Taken once for all the cards, as each call of moves() builds the list again. With an account
    // chosen, the other cards also count only the moves that filter leaves.
    const QList<TreasuryMove> shown = moves();
    for (const BankAccount& account : m_status->accounts) {
        const TreasuryAccountStats stats = treasuryAccountStats(shown, account);
        QVariantMap map = treasuryAccountMap(account);
        map.insert(u"ibanGroups"_s, txIban(account.ibanText()));
        map.insert(u"balanceKnown"_s, account.balance.has_value());
        map.insert(u"balanceText"_s, account.balance ? QString(bankAmount(*account.balance) + u" €"_s) : QString());
        map.insert(u"balanceNegative"_s, account.balance && *account.balance < 0);
        map.insert(u"transferred"_s, QString(bankAmount(stats.transferred) + u" €"_s));
        map.insert(u"received"_s, QString(bankAmount(stats.received) + u" €"_s));
        // This is the balance of the moves shown, not the account's own one in balanceText. The
        // plus is added here and the minus comes from bankAmount: 12.5 reads +12,50 € and -12.5
        // reads -12,50 €.
        map.insert(u"balance"_s, QString((stats.balance >= 0 ? u"+"_s : QString()) + bankAmount(stats.balance) + u" €"_s));
        map.insert(u"balanceNegativeStats"_s, stats.balance < 0);
        list.append(map);
    }
    return list;
}

QVariantList BankTreasuryPageState::moveRows() const
{
    QVariantList rows;
    const QList<TreasuryMove> shown = moves();
    rows.reserve(shown.size());
    int index = 0;
    for (const TreasuryMove& move : shown) {
        // A move without an outLine is marked debit, one without an inLine credit, and one with
        // both gets an empty text. The key is the row's place in this list, so it may name another
        // move after a reload.
        rows.append(QVariantMap {
            { u"key"_s, index++ },
            { u"dateText"_s, bankDate(move.date) },
            { u"from"_s, move.fromAccount ? QVariant(treasuryAccountMap(*move.fromAccount)) : QVariant() },
            { u"to"_s, move.toAccount ? QVariant(treasuryAccountMap(*move.toAccount)) : QVariant() },
            { u"reference"_s, move.reference() },
            { u"oneLeg"_s, !move.outLine ? u"debit"_s : (!move.inLine ? u"credit"_s : QString()) },
            { u"amountText"_s, QString(bankAmount(move.amount) + u" €"_s) },
        });
    }
    return rows;
}

QString BankTreasuryPageState::volumeText() const
{
    // Each move counts once, even when it rests on two lines. Before the first load the list is
    // empty and the text is 0,00.
    double volume = 0.0;
    for (const TreasuryMove& move : moves())
        volume += move.amount;
    return bankAmount(volume);
}

void BankTreasuryPageState::exportCsv()
{
    (void)exportCsvTask();
}

QCoro::Task<> BankTreasuryPageState::exportCsvTask()
{
    const Guard self = guard();
    // The file is built before the dialog opens, so a reload or another account chosen meanwhile
    // does not change what is saved.
    const BankCsvFile file = buildTreasuryCsv(moves(), QDate::currentDate());
    try {
        SaveFileDialog* dialog = &saveFileDialog();
        const QString path = co_await saveTextFileImpl(*dialog, file.text, file.fileName, u"text/csv"_s);
        // The page state may be gone once the dialog answers, so self is tested before the toast
        // and before the report.
        if (self && !path.isEmpty())
            toast(zvTr(u"Export CSV enregistré"_s), ZvToasts::Success);
    } catch (...) {
        if (self)
            (void)report(std::current_exception(), zvTr(u"L'export a échoué."_s));
    }
}

#include "moc_bank_treasury_page_state.cpp"
