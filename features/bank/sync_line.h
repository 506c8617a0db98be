#pragma once

#include "data/models/bank_sync_status.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <qcorotask.h>

#include <optional>

class BankRepository;

// The bank pages' view of the bank-sync answers (the status's accounts in their order, the bank lines of
// "/bank-sync/transactions"), the value formats every bank screen and export shares, and the gathering of all lines of
// one filter.

/** The status with its accounts sorted by bank name (a stable sort), as the bank pages list them. */
[[nodiscard]] BankSyncStatus bankSortedByName(BankSyncStatus status);
/** Normalised IBAN to account, in the accounts' order (a later account with the same IBAN wins); no empty IBAN. */
[[nodiscard]] QHash<QString, BankAccount> bankOwnIbans(const BankSyncStatus& status);

/** Lower-cased bank names compared as plain texts: the order of the accounts and of the bank lists. */
[[nodiscard]] bool bankCompareByName(const QString& a, const QString& b);

/** One link of a bank line. */
struct SyncAttachment {
    QJsonObject raw;

    [[nodiscard]] QString kind() const; // "document", "credit", "payment_plan", "offset", "vat_declaration"
    [[nodiscard]] qint64 id() const;
    [[nodiscard]] QString label() const;
    [[nodiscard]] QString type() const;
    [[nodiscard]] double amount() const;
    /** The label when not empty, else "#" and the id. */
    [[nodiscard]] QString labelOrId() const;
};

/** A transfer between own accounts, as a line sees it: "in" (money came from `account`) or "out" (went to it). */
struct SyncTransfer {
    QString direction;
    BankAccount account;
};

/** One bank line: its JSON map, and the values derived from it when asked (the attachments read once). */
class SyncLine {
public:
    SyncLine() = default;
    explicit SyncLine(QJsonObject raw)
        : m_raw(std::move(raw))
    {
    }

    [[nodiscard]] const QJsonObject& raw() const { return m_raw; }
    [[nodiscard]] qint64 id() const;
    [[nodiscard]] std::optional<QDateTime> date() const;
    [[nodiscard]] double amount() const;
    [[nodiscard]] QString currency() const;
    [[nodiscard]] double remaining() const;
    [[nodiscard]] std::optional<QString> justification() const;
    [[nodiscard]] bool unread() const;
    [[nodiscard]] bool suggested() const;
    [[nodiscard]] const QList<SyncAttachment>& attachments() const;
    [[nodiscard]] std::optional<QString> counterpart() const;
    [[nodiscard]] std::optional<QString> counterpartIban() const;
    [[nodiscard]] std::optional<QString> communication() const;
    [[nodiscard]] std::optional<QString> rawLabel() const;
    [[nodiscard]] std::optional<QString> operation() const;
    [[nodiscard]] QJsonObject operationBadge() const;
    [[nodiscard]] std::optional<QString> accountToken() const;
    [[nodiscard]] std::optional<QString> bankName() const;
    [[nodiscard]] std::optional<QString> bankBg() const;
    [[nodiscard]] std::optional<QString> bankIcon() const;
    [[nodiscard]] std::optional<QString> ibanLast4() const;

    /** The communication, trimmed, is a Belgian structured one (+++ddd/dddd/ddddd+++; check digits not verified). */
    [[nodiscard]] bool structured() const;
    /** No attachment and the remaining part is the whole amount (within 0.009). */
    [[nodiscard]] bool hasNoLink() const;
    /** The attachments' number; without any, 0 when not linked, else 1 (covered without attachments the client sees). */
    [[nodiscard]] int linkCount() const;
    /** A move between two own accounts; none when the counterpart is no own account or is the line's own account. */
    [[nodiscard]] std::optional<SyncTransfer> transfer(const QHash<QString, BankAccount>& ownIbans) const;
    /** Something is left to justify, no reason is set and the line is no transfer. */
    [[nodiscard]] bool needsJustif(const QHash<QString, BankAccount>& ownIbans) const;

private:
    QJsonObject m_raw;
    mutable std::optional<QList<SyncAttachment>> m_attachments;
};

// ---- value formats ----

/** "2025-03-05": the date's own fields, no time-zone conversion. */
[[nodiscard]] QString bankIsoDate(const QDate& date);
/** "05/03/2025"; empty for none. */
[[nodiscard]] QString bankDate(const std::optional<QDateTime>& date);
[[nodiscard]] QString bankDate(const QDate& date);
/** Two decimals after a comma, a space between groups of three digits, "-" for negatives (halves of the decimal value upward). */
[[nodiscard]] QString bankAmount(double amount);
/** Whitespace removed and upper-cased; none gives an empty text. */
[[nodiscard]] QString bankNormIban(const std::optional<QString>& iban);
/** The normalised IBAN when it has 4 characters or fewer, else its last 4. */
[[nodiscard]] QString bankIbanTail(const std::optional<QString>& iban);
/** One text per shown attachment, joined with " + ". */
[[nodiscard]] QString bankLinkedLabels(const SyncLine& line);
/** A fixed-point text of the decimal value of `amount` with that many decimals, halves upward, no sign, no grouping. */
[[nodiscard]] QString bankFixed(double amount, int decimals);

// ---- gathering ----

struct SyncLinesResult {
    QList<SyncLine> lines;
    qint64 total = 0;
};

/**
 * Every line of one filter: the first page, then the further pages up to the answer's "last" (clamped to 1..maxPages)
 * six at a time, in page order. One failing request fails the whole gathering with its error.
 */
QCoro::Task<SyncLinesResult> fetchAllSyncLines(BankRepository& repository, std::optional<QString> from, std::optional<QString> to,
    std::optional<QString> account, int maxPages = 50, std::optional<QString> q = std::nullopt);

// ---- CSV ----

/** One cell: empty for none; quoted (inner quotes doubled) when it holds ";", a quote, a line break, a tab or a space. */
[[nodiscard]] QString bankCsvCell(const std::optional<QString>& cell);
/** The cells through bankCsvCell, joined with ";" (no line end). */
[[nodiscard]] QString bankCsvRow(const QList<std::optional<QString>>& cells);
/** A file-name-safe slug: lower case, accents folded, runs of other characters as one "-", no "-" at either end. */
[[nodiscard]] QString bankSlug(const QString& text);

struct BankCsvFile {
    QString text;
    QString fileName;
};

/** The bank lines CSV (with a byte-order mark) and its suggested name; the selected account names the file. */
[[nodiscard]] BankCsvFile buildBankCsv(const QList<SyncLine>& lines, const BankSyncStatus& status, const BankAccount* selected, const QDate& today);

/** The address query of the bank page's filters: empty, or "?" and the form-encoded pairs. */
[[nodiscard]] QString bankWebQuery(const QList<std::pair<QString, QString>>& pairs);
