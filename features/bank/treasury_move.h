#pragma once

#include "sync_line.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

/** One transfer between two own accounts, paired from the bank lines; it may have one leg only. */
struct TreasuryMove {
    std::optional<QDateTime> date; // of the outgoing leg when there is one, else of the incoming leg
    std::optional<BankAccount> fromAccount;
    std::optional<BankAccount> toAccount;
    double amount = 0.0; // never negative
    std::optional<SyncLine> outLine;
    std::optional<SyncLine> inLine;

    /** The first non-empty communication, then raw label, of the outgoing then the incoming leg; "" without any. */
    [[nodiscard]] QString reference() const;
};

struct TreasuryAccountStats {
    double balance = 0.0;
    double received = 0.0;
    double transferred = 0.0;
};

/**
 * The transfers among the lines, newest first: each debit paired with the first credit on its destination account of the
 * same amount (within half a cent) booked at most 3 whole days apart; unpaired legs stay as one-legged moves. With a token,
 * only the moves touching that account.
 */
[[nodiscard]] QList<TreasuryMove> buildTreasuryMoves(const QList<SyncLine>& lines, const BankSyncStatus& status, const std::optional<QString>& accountToken);
/** What the account received, transferred and their difference over the moves (accounts compared by token). */
[[nodiscard]] TreasuryAccountStats treasuryAccountStats(const QList<TreasuryMove>& moves, const BankAccount& account);
/** The treasury CSV (with a byte-order mark) and its suggested name. */
[[nodiscard]] BankCsvFile buildTreasuryCsv(const QList<TreasuryMove>& moves, const QDate& today);
/** The normalised IBAN in groups of four characters. */
[[nodiscard]] QString txIban(const QString& iban);
