/*
 * Turns bank lines into transfers between own accounts, then totals and exports them.
 * buildTreasuryMoves splits the transfer lines into debits and credits, matches each debit with a
 * free credit, keeps the unmatched legs as moves of their own, and only then filters by account
 * and sorts. The resulting moves are what treasuryAccountStats sums and buildTreasuryCsv writes
 * out. Accounts are compared by their token text throughout.
 */
#include "treasury_move.h"

#include "core/files/csv_writer.h"
#include "core/i18n.h"
#include "core/json_values.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
namespace BankTreasuryHelpers {

/** A sort key of a date: undated sorts as the year 0, after every dated one in newest-first order. */
qint64 dateKey(const std::optional<QDateTime>& date)
{
    static const qint64 yearZero = QDateTime(QDate(0, 1, 1), QTime(0, 0)).toMSecsSinceEpoch();
    return date && date->isValid() ? date->toMSecsSinceEpoch() : yearZero;
}

// A transfer line with its values read out beforehand, because the pairing compares debits with
// credits in a nested loop.
struct TransferLeg {
    SyncLine line;
    SyncTransfer transfer;
    qint64 id = 0;
    double amount = 0.0;
    std::optional<QDateTime> date;
    std::optional<QString> token;
    qint64 dateMs = 0; // the date's sort key, read once (a local time's conversion is costly)
    bool dated = false;
};

// Returns a copy, so a move stays usable after the status it was built from is gone.
std::optional<BankAccount> accountOf(const BankSyncStatus& status, const std::optional<QString>& token)
{
    const BankAccount* account = status.account(token);
    return account ? std::optional<BankAccount>(*account) : std::nullopt;
}

// A missing account matches no token, so a one-legged move can still be tested on both sides.
bool carries(const std::optional<BankAccount>& account, const QString& token)
{
    return account && account->tokenText() == token;
}

} // namespace BankTreasuryHelpers
} // namespace

using namespace BankTreasuryHelpers;

QString TreasuryMove::reference() const
{
    const auto text = [](const std::optional<SyncLine>& line, bool communication) {
        if (!line)
            return QString();
        return (communication ? line->communication() : line->rawLabel()).value_or(QString());
    };
    // A communication on either leg goes before any raw label: with an empty outgoing
    // communication and "Loyer" on the incoming leg, the result is "Loyer" even if the outgoing
    // leg has a raw label.
    for (const QString& candidate : { text(outLine, true), text(inLine, true), text(outLine, false), text(inLine, false) }) {
        if (!candidate.isEmpty())
            return candidate;
    }
    return QString();
}

QList<TreasuryMove> buildTreasuryMoves(const QList<SyncLine>& lines, const BankSyncStatus& status, const std::optional<QString>& accountToken)
{
    const QHash<QString, BankAccount> ownIbans = bankOwnIbans(status);
    QList<TransferLeg> outgoing;
    QList<TransferLeg> incoming;
    for (const SyncLine& line : lines) {
        std::optional<SyncTransfer> transfer = line.transfer(ownIbans);
        if (!transfer)
            continue;
        // The values fill the fields by position, so this order must follow the struct's
        // declaration; dated and dateMs are set just after.
        TransferLeg leg { line, std::move(*transfer), line.id(), line.amount(), line.date(), line.accountToken() };
        leg.dated = leg.date && leg.date->isValid();
        leg.dateMs = dateKey(leg.date);
        // The sign decides the side; a line with amount 0 is neither debit nor credit and yields
        // no move.
        if (leg.amount < 0)
            outgoing.append(std::move(leg));
        else if (leg.amount > 0)
            incoming.append(std::move(leg));
    }
    // Newer debits choose their credit first. The credits keep the order of the input lines, which
    // decides between several that fit.
    std::stable_sort(outgoing.begin(), outgoing.end(), [](const TransferLeg& a, const TransferLeg& b) { return a.dateMs > b.dateMs; });

    QSet<qint64> used;
    QList<TreasuryMove> moves;
    moves.reserve(outgoing.size() + incoming.size());
    constexpr qint64 dayMs = 24LL * 3600 * 1000;
    for (const TransferLeg& out : outgoing) {
        const BankAccount& destination = out.transfer.account;
        // Points into incoming, which must not change while the pairing runs.
        const TransferLeg* partner = nullptr;
        for (const TransferLeg& in : incoming) {
            if (used.contains(in.id))
                continue;
            if (!in.token || *in.token != destination.tokenText())
                continue;
            // The two legs have opposite signs, so a match sums to about zero: -250.00 and 250.00
            // give 0, while -250.00 and 250.01 give 0.01 and are refused.
            if (std::abs(in.amount + out.amount) >= 0.005)
                continue;
            if (!out.dated || !in.dated)
                continue;
            // Truncation lets a gap of 3 days and 23 hours count as 3 and pass; a full 4 days is
            // refused, in either direction.
            const qint64 days = (in.dateMs - out.dateMs) / dayMs; // truncated toward zero
            if (std::abs(days) > 3)
                continue;
            partner = &in;
            break;
        }
        if (partner)
            used.insert(partner->id);
        moves.append(TreasuryMove { out.date, accountOf(status, out.token), destination, std::abs(out.amount), out.line,
            partner ? std::optional<SyncLine>(partner->line) : std::nullopt });
    }
    // Credits no debit claimed: the money came from the transfer's account and arrived on the
    // line's own, the reverse of the debit case.
    for (const TransferLeg& in : incoming) {
        if (used.contains(in.id))
            continue;
        moves.append(TreasuryMove { in.date, in.transfer.account, accountOf(status, in.token), std::abs(in.amount), std::nullopt, in.line });
    }
    // Filtering comes after the pairing, since the two legs lie on different accounts and dropping
    // lines earlier would split pairs.
    if (accountToken) {
        moves.erase(
            std::remove_if(moves.begin(), moves.end(),
                [&accountToken](const TreasuryMove& move) { return !carries(move.fromAccount, *accountToken) && !carries(move.toAccount, *accountToken); }),
            moves.end());
    }
    // Sorts light key and index pairs instead of whole moves. Each index occurs once, so each move
    // can be moved out below; at equal keys, moves led by a debit stay ahead of lone credits.
    QList<std::pair<qint64, qsizetype>> order;
    order.reserve(moves.size());
    for (qsizetype i = 0; i < moves.size(); ++i)
        order.append({ dateKey(moves.at(i).date), i });
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QList<TreasuryMove> sorted;
    sorted.reserve(moves.size());
    for (const auto& [key, index] : order)
        sorted.append(std::move(moves[index]));
    return sorted;
}

TreasuryAccountStats treasuryAccountStats(const QList<TreasuryMove>& moves, const BankAccount& account)
{
    TreasuryAccountStats stats;
    for (const TreasuryMove& move : moves) {
        if (carries(move.fromAccount, account.tokenText()))
            stats.transferred += move.amount;
        if (carries(move.toAccount, account.tokenText()))
            stats.received += move.amount;
    }
    // The net effect of the given moves, not the account's bank balance: 500 received and 200
    // transferred give 300.
    stats.balance = stats.received - stats.transferred;
    return stats;
}

BankCsvFile buildTreasuryCsv(const QList<TreasuryMove>& moves, const QDate& today)
{
    QString text = QString(QChar(0xFEFF));
    text += bankCsvRow({ u"Date"_s, zvTr(u"De (banque)"_s), zvTr(u"De (IBAN)"_s), zvTr(u"Vers (banque)"_s), zvTr(u"Vers (IBAN)"_s), zvTr(u"Montant"_s),
                zvTr(u"Référence"_s) })
        + u'\n';
    for (const TreasuryMove& move : moves) {
        QString reference = move.reference();
        // A reference of exactly 120 characters stays whole; a longer one becomes 123 with the
        // dots.
        if (reference.size() > 120)
            reference = reference.left(120) + u"..."_s;
        // An absent account shows "-" as its bank and an empty IBAN. bankFixed drops the sign,
        // which loses nothing as amounts are stored as absolute values; 1234.5 becomes "1234,50".
        text += bankCsvRow({ bankDate(move.date), move.fromAccount ? move.fromAccount->bankNameText() : u"-"_s,
                    move.fromAccount ? move.fromAccount->ibanText() : QString(), move.toAccount ? move.toAccount->bankNameText() : u"-"_s,
                    move.toAccount ? move.toAccount->ibanText() : QString(), bankFixed(move.amount, 2).replace(u'.', u','), csvFormulaGuard(reference) })
            + u'\n';
    }
    return BankCsvFile { text, u"mouvements-tresorerie-"_s + bankIsoDate(today) + u".csv"_s };
}

QString txIban(const QString& iban)
{
    const QString normal = bankNormIban(iban);
    QStringList groups;
    // The last group may be shorter: "be12 34567" is normalised to "BE1234567" and gives "BE12
    // 3456 7".
    for (qsizetype at = 0; at < normal.size(); at += 4)
        groups.append(normal.mid(at, 4));
    return groups.join(u' ');
}
