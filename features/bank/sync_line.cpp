/*
 * Turns the server's JSON for synced bank lines into typed values and writes them out as amounts,
 * dates, CSV rows and web queries. fetchAllSyncLines gathers the pages into SyncLine records,
 * whose accessors read the kept JSON when called. bankOwnIbans indexes the user's own accounts by
 * normalised IBAN, and transfer and needsJustif look the counterpart up in that index.
 * buildBankCsv brings these parts together, one row for each line it is given.
 */
#include "sync_line.h"

#include "core/files/csv_writer.h"
#include "core/i18n.h"
#include "core/json_values.h"
#include "data/models/json_helpers.h"
#include "data/repositories/bank_repository.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
namespace BankSyncDataHelpers {

// The two strings are matched by position, so a letter added to one needs its plain form at the
// same place in the other. Only lower-case letters are listed: text has to be lower-cased before
// folding.
const QString kAccented = u"àáâäãåçèéêëìíîïñòóôöõùúûüýÿ"_s;
const QString kPlain = u"aaaaaaceeeeiiiinooooouuuuyy"_s;

QString foldAccents(QString text)
{
    for (QChar& c : text) {
        const qsizetype at = kAccented.indexOf(c);
        if (at >= 0)
            c = kPlain.at(at);
    }
    return text;
}

/** The text form of a value, empty for none: numbers as their decimal text. */
QString textOf(const QJsonValue& value)
{
    return asTextOrNull(value).value_or(QString());
}

} // namespace BankSyncDataHelpers
} // namespace

using namespace BankSyncDataHelpers;

// ---- records ----

bool bankCompareByName(const QString& a, const QString& b)
{
    // Compares code units after lower-casing, not by the rules of a language: a name starting with
    // é comes after one starting with z.
    return a.toLower() < b.toLower();
}

BankSyncStatus bankSortedByName(BankSyncStatus status)
{
    // The sort is stable, so accounts of the same name keep the order they came in. A missing name
    // counts as empty and comes first.
    std::stable_sort(status.accounts.begin(), status.accounts.end(),
        [](const BankAccount& a, const BankAccount& b) { return bankCompareByName(a.bankName.value_or(QString()), b.bankName.value_or(QString())); });
    return status;
}

QHash<QString, BankAccount> bankOwnIbans(const BankSyncStatus& status)
{
    QHash<QString, BankAccount> map;
    for (const BankAccount& account : status.accounts) {
        const QString iban = bankNormIban(account.iban);
        // Accounts without an IBAN are left out, so an empty key never enters the index. If two
        // accounts share an IBAN, the later one replaces the earlier.
        if (!iban.isEmpty())
            map.insert(iban, account);
    }
    return map;
}

QString SyncAttachment::kind() const
{
    return asText(raw.value("kind"_L1));
}

qint64 SyncAttachment::id() const
{
    return asInt(raw.value("id"_L1));
}

QString SyncAttachment::label() const
{
    return asText(raw.value("label"_L1));
}

QString SyncAttachment::type() const
{
    return asText(raw.value("type"_L1));
}

double SyncAttachment::amount() const
{
    return asDouble(raw.value("amount"_L1));
}

QString SyncAttachment::labelOrId() const
{
    const QString text = label();
    // An attachment without a label is shown by its number, for example #42.
    return text.isEmpty() ? u"#"_s + QString::number(id()) : text;
}

qint64 SyncLine::id() const
{
    return asInt(m_raw.value("id"_L1));
}

std::optional<QDateTime> SyncLine::date() const
{
    return asDateTime(m_raw.value("date"_L1));
}

double SyncLine::amount() const
{
    return asDouble(m_raw.value("amount"_L1));
}

QString SyncLine::currency() const
{
    return asText(m_raw.value("currency"_L1), u"EUR"_s);
}

double SyncLine::remaining() const
{
    return asDouble(m_raw.value("remaining"_L1));
}

std::optional<QString> SyncLine::justification() const
{
    return asTextOrNull(m_raw.value("justification"_L1));
}

bool SyncLine::unread() const
{
    return asBool(m_raw.value("unread"_L1));
}

bool SyncLine::suggested() const
{
    return asBool(m_raw.value("suggested"_L1));
}

// The list is built from the JSON at the first call and kept, since linkCount, hasNoLink and
// bankLinkedLabels ask for it repeatedly. The reference points into this line and must not outlive
// it.
const QList<SyncAttachment>& SyncLine::attachments() const
{
    if (!m_attachments) {
        QList<SyncAttachment> list;
        for (const QJsonObject& map : asMapList(m_raw.value("attachments"_L1)))
            list.append(SyncAttachment { map });
        m_attachments = std::move(list);
    }
    return *m_attachments;
}

std::optional<QString> SyncLine::counterpart() const
{
    return asTextOrNull(m_raw.value("counterpart"_L1));
}

std::optional<QString> SyncLine::counterpartIban() const
{
    return asTextOrNull(m_raw.value("counterpart_iban"_L1));
}

std::optional<QString> SyncLine::communication() const
{
    return asTextOrNull(m_raw.value("communication"_L1));
}

std::optional<QString> SyncLine::rawLabel() const
{
    return asTextOrNull(m_raw.value("raw_label"_L1));
}

std::optional<QString> SyncLine::operation() const
{
    return asTextOrNull(m_raw.value("operation"_L1));
}

QJsonObject SyncLine::operationBadge() const
{
    return asMap(m_raw.value("operation_badge"_L1));
}

std::optional<QString> SyncLine::accountToken() const
{
    return asTextOrNull(m_raw.value("account_token"_L1));
}

std::optional<QString> SyncLine::bankName() const
{
    return asTextOrNull(m_raw.value("bank_name"_L1));
}

std::optional<QString> SyncLine::bankBg() const
{
    return asTextOrNull(m_raw.value("bank_bg"_L1));
}

std::optional<QString> SyncLine::bankIcon() const
{
    return asTextOrNull(firstOf(m_raw, { "bank_icon"_L1, "bank_icon_png"_L1 }));
}

std::optional<QString> SyncLine::ibanLast4() const
{
    return asTextOrNull(m_raw.value("iban_last4"_L1));
}

bool SyncLine::structured() const
{
    // Matches a text such as +++123/4567/89012+++ and nothing around it but spaces, which are
    // trimmed first. Only the shape is tested. The pattern is static so that it is compiled once
    // and not for each line.
    static const QRegularExpression pattern(uR"(^\+{3}\d{3}/\d{4}/\d{5}\+{3}$)"_s);
    return pattern.match(communication().value_or(QString()).trimmed()).hasMatch();
}

bool SyncLine::hasNoLink() const
{
    // The amount may be negative while remaining is compared with its absolute value. The 0.009
    // absorbs rounding errors but stays under a cent: for an amount of -50, a remaining of 50
    // means no link, while 49.99 gives 49.999 and counts as partly linked.
    return attachments().isEmpty() && remaining() + 0.009 >= std::abs(amount());
}

int SyncLine::linkCount() const
{
    if (!attachments().isEmpty())
        return int(attachments().size());
    // Without attachments, a remaining below the full amount still shows that something was
    // linked, and this counts as one.
    return hasNoLink() ? 0 : 1;
}

// A line is a transfer when its counterpart IBAN belongs to another of the user's accounts. The
// result holds a copy of that other account, so it does not depend on the index afterwards.
std::optional<SyncTransfer> SyncLine::transfer(const QHash<QString, BankAccount>& ownIbans) const
{
    if (ownIbans.isEmpty())
        return std::nullopt;
    const QString iban = bankNormIban(counterpartIban());
    if (iban.isEmpty())
        return std::nullopt;
    const auto found = ownIbans.constFind(iban);
    if (found == ownIbans.constEnd())
        return std::nullopt;
    const std::optional<QString> own = accountToken();
    // A counterpart that is the line's own account is no transfer. A line without an account token
    // skips this test and is still matched.
    if (own && found->tokenText() == *own)
        return std::nullopt;
    // The direction is seen from the line's account; a zero amount counts as in.
    return SyncTransfer { amount() >= 0 ? u"in"_s : u"out"_s, *found };
}

bool SyncLine::needsJustif(const QHash<QString, BankAccount>& ownIbans) const
{
    // Anything under a cent counts as settled, so 0.005 left needs nothing and 0.01 does.
    if (remaining() <= 0.009)
        return false;
    const std::optional<QString> reason = justification();
    // An empty justification is treated like a missing one and does not excuse the line.
    if (reason && !reason->isEmpty())
        return false;
    return !transfer(ownIbans);
}

// ---- value formats ----

QString bankIsoDate(const QDate& date)
{
    // Month and day are padded to two digits, so 5 March 2024 gives 2024-03-05. The date is not
    // tested here: callers check isValid first where a date can be missing.
    return QString::number(date.year()) + u'-' + QString::number(date.month()).rightJustified(2, u'0') + u'-'
        + QString::number(date.day()).rightJustified(2, u'0');
}

QString bankDate(const QDate& date)
{
    if (!date.isValid())
        return QString();
    return QString::number(date.day()).rightJustified(2, u'0') + u'/' + QString::number(date.month()).rightJustified(2, u'0') + u'/'
        + QString::number(date.year());
}

QString bankDate(const std::optional<QDateTime>& date)
{
    return date && date->isValid() ? bankDate(date->date()) : QString();
}

QString bankFixed(double amount, int decimals)
{
    // The exact decimal expansion of the double, then halves rounded upward by hand: printf's own rounding works on
    // the binary value with ties to even, which writes 0.125 as 0.12.
    const double magnitude = std::abs(amount);
    // Infinity and NaN have no digits to round and are written as zero, 0.00 for two decimals.
    if (!std::isfinite(magnitude))
        return u"0"_s + (decimals > 0 ? u"."_s + QString(decimals, u'0') : QString());
    // The largest double has 309 digits before the point; with the point and 60 decimals that
    // makes 370 characters, which fits.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.60f", magnitude);
    QString text = QString::fromLatin1(buffer);
    const qsizetype point = text.indexOf(u'.');
    // The point is taken out so that a carry can run from the decimals into the integer part. The
    // digit after the last one kept decides the rounding and must exist, so decimals has to stay
    // below 60.
    QString digits = text.left(point) + text.mid(point + 1, decimals);
    const bool roundUp = text.at(point + 1 + decimals) >= u'5';
    if (roundUp) {
        qsizetype at = digits.size() - 1;
        while (at >= 0) {
            if (digits.at(at) == u'9') {
                digits[at] = u'0';
                --at;
            } else {
                digits[at] = QChar(digits.at(at).unicode() + 1);
                break;
            }
        }
        // The carry ran through every digit: 9.999 with two decimals gives 999, then 000, and the
        // 1 in front makes it 10.00.
        if (at < 0)
            digits.prepend(u'1');
    }
    // Counted from the end and after the carry, because the integer part may have grown by a
    // digit. The result has no sign; bankAmount and buildBankCsv add the minus themselves.
    const qsizetype integerDigits = digits.size() - decimals;
    return decimals > 0 ? digits.left(integerDigits) + u'.' + digits.mid(integerDigits) : digits;
}

QString bankAmount(double amount)
{
    const QString fixed = bankFixed(amount, 2);
    const qsizetype point = fixed.indexOf(u'.');
    const QString integer = fixed.left(point);
    QString grouped;
    grouped.reserve(integer.size() + integer.size() / 3);
    for (qsizetype i = 0; i < integer.size(); ++i) {
        // A separator goes in wherever the digits still to come are a multiple of three, but not
        // before the first: 1234567.5 becomes 1 234 567,50.
        if (i > 0 && (integer.size() - i) % 3 == 0)
            grouped += u' ';
        grouped += integer.at(i);
    }
    return (amount < 0 ? u"-"_s : QString()) + grouped + u',' + fixed.mid(point + 1);
}

QString bankNormIban(const std::optional<QString>& iban)
{
    if (!iban)
        return QString();
    // Most IBANs arrive already normal: no copy for them.
    if (std::none_of(iban->begin(), iban->end(), [](QChar c) { return c.isSpace() || c.isLower(); }))
        return *iban;
    QString out;
    out.reserve(iban->size());
    for (const QChar c : *iban) {
        // Spaces are dropped and letters raised, so be12 3456 and BE123456 meet under the same key
        // in bankOwnIbans and transfer.
        if (!c.isSpace())
            out += c.toUpper();
    }
    return out;
}

QString bankIbanTail(const std::optional<QString>& iban)
{
    const QString normal = bankNormIban(iban);
    // A text of four characters or fewer is given whole.
    return normal.size() <= 4 ? normal : normal.right(4);
}

// Writes the links as one text joined by plus signs, such as F12 (Facture, 1 250,00 €). A kind
// that is not listed adds nothing, so the result can be empty although the line has attachments.
QString bankLinkedLabels(const SyncLine& line)
{
    QStringList parts;
    for (const SyncAttachment& attachment : line.attachments()) {
        const QString amount = bankAmount(attachment.amount()) + u" €"_s;
        const QString label = attachment.labelOrId();
        const QString kind = attachment.kind();
        if (kind == "document"_L1) {
            const QString type = attachment.type();
            parts.append(label + u" ("_s + (type.isEmpty() ? u"Document"_s : type) + u", "_s + amount + u')');
        } else if (kind == "credit"_L1) {
            parts.append(zvTr(u"Crédit {label} ({amt})"_s).replace("{label}"_L1, label).replace("{amt}"_L1, amount));
        } else if (kind == "payment_plan"_L1) {
            parts.append(zvTr(u"Plan {label} ({amt})"_s).replace("{label}"_L1, label).replace("{amt}"_L1, amount));
        } else if (kind == "offset"_L1) {
            parts.append(zvTr(u"Compensation {label} ({amt})"_s).replace("{label}"_L1, label).replace("{amt}"_L1, amount));
        } else if (kind == "vat_declaration"_L1) {
            parts.append(attachment.type() + u' ' + attachment.label() + u" ("_s + amount + u')');
        }
    }
    return parts.join(u" + "_s);
}

// ---- gathering ----

namespace {
namespace BankSyncDataHelpers {

void appendLines(QList<SyncLine>& lines, const QJsonObject& answer)
{
    for (const QJsonObject& map : asMapList(answer.value("transactions"_L1)))
        lines.append(SyncLine(map));
}

} // namespace BankSyncDataHelpers
} // namespace

// Reads page 1 alone, because its answer tells how many pages there are, then the others in
// batches. The repository is held by reference across the waits and must outlive the task.
QCoro::Task<SyncLinesResult> fetchAllSyncLines(
    BankRepository& repository, std::optional<QString> from, std::optional<QString> to, std::optional<QString> account, int maxPages, std::optional<QString> q)
{
    BankTransactionsPageOptions options;
    options.accountToken = account;
    options.from = from;
    options.to = to;
    options.q = q;
    const QJsonObject first = co_await repository.transactionsPage(options);
    SyncLinesResult result;
    appendLines(result.lines, first);
    // A missing page count means one page, and maxPages sets the upper bound. The inner max keeps
    // that bound at 1 or more, as std::clamp needs a low end not above the high end.
    const qint64 pages = std::clamp<qint64>(asInt(first.value("last"_L1), 1), 1, std::max(1, maxPages));
    constexpr qint64 batchSize = 6;
    // With 14 pages the batches are 2 to 7, 8 to 13 and 14 alone.
    for (qint64 start = 2; start <= pages; start += batchSize) {
        const qint64 end = std::min(pages, start + batchSize - 1);
        std::vector<QCoro::Task<QJsonObject>> batch;
        for (qint64 page = start; page <= end; ++page) {
            BankTransactionsPageOptions pageOptions = options;
            pageOptions.page = page;
            // A QCoro task starts when it is called, so the requests of a batch are under way
            // together before the first is awaited.
            batch.push_back(repository.transactionsPage(pageOptions));
        }
        // Every answer of the batch is waited for; the first failure in page order fails the whole gathering.
        QList<QJsonObject> answers;
        std::exception_ptr failure;
        for (QCoro::Task<QJsonObject>& task : batch) {
            try {
                // Awaiting in page order, not in order of arrival, keeps the lines in the server's
                // order.
                answers.append(co_await task);
            } catch (...) {
                if (!failure)
                    failure = std::current_exception();
            }
        }
        // Thrown only after the whole batch has ended, so no request of it is left running; the
        // lines gathered so far are given up.
        if (failure)
            std::rethrow_exception(failure);
        for (const QJsonObject& answer : answers)
            appendLines(result.lines, answer);
    }
    const std::optional<qint64> total = asIntOrNull(first.value("total"_L1));
    // The server's total can exceed the number of lines when maxPages cut the reading short;
    // without a total the gathered lines are counted.
    result.total = total.value_or(result.lines.size());
    co_return result;
}

// ---- CSV ----

QString bankCsvCell(const std::optional<QString>& cell)
{
    if (!cell)
        return QString();
    const QString& text = *cell;
    // A cell is quoted when it holds the separator, a quote, a line break, a tab or a space. Inner
    // quotes are doubled: a "b" becomes "a ""b""".
    const bool quote
        = text.contains(u';') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r') || text.contains(u'\t') || text.contains(u' ');
    if (!quote)
        return text;
    QString inner = text;
    inner.replace(u"\""_s, u"\"\""_s);
    return u'"' + inner + u'"';
}

QString bankCsvRow(const QList<std::optional<QString>>& cells)
{
    QStringList out;
    out.reserve(cells.size());
    for (const std::optional<QString>& cell : cells)
        out.append(bankCsvCell(cell));
    // No line end is added; the caller appends it.
    return out.join(u';');
}

QString bankSlug(const QString& text)
{
    const QString folded = foldAccents(text.toLower());
    QString out;
    bool dash = false;
    for (const QChar c : folded) {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) {
            // A dash is written only when another kept character follows, so runs of other
            // characters give one dash and none stands at either end: "Épargne & Co." becomes
            // epargne-co.
            if (dash && !out.isEmpty())
                out += u'-';
            dash = false;
            out += c;
        } else {
            dash = true;
        }
    }
    return out;
}

namespace {
namespace BankSyncDataHelpers {

/** A text cell that comes from outside (counterparts, communications): a spreadsheet must not run it as a formula. */
QString guarded(const QJsonValue& value)
{
    return csvFormulaGuard(textOf(value));
}

} // namespace BankSyncDataHelpers
} // namespace

// Writes every line it is given: selected only goes into the file name, so the caller must have
// filtered the lines already. The heading and the rows list the same twelve columns, and a change
// to one needs the same change in the other.
BankCsvFile buildBankCsv(const QList<SyncLine>& lines, const BankSyncStatus& status, const BankAccount* selected, const QDate& today)
{
    const QHash<QString, BankAccount> ownIbans = bankOwnIbans(status);
    // The byte order mark comes first so that spreadsheet programs recognise the text as Unicode
    // and show accents properly.
    QString text = QString(QChar(0xFEFF));
    text += bankCsvRow({ u"Date"_s, zvTr(u"Banque"_s), u"IBAN"_s, zvTr(u"Contrepartie"_s), zvTr(u"IBAN contrepartie"_s), zvTr(u"Type"_s),
                zvTr(u"Communication"_s), zvTr(u"Libellé complet"_s), zvTr(u"Pièce jointe"_s), zvTr(u"Frais PSP"_s), zvTr(u"Montant"_s), zvTr(u"Devise"_s) })
        + u'\n';
    for (const SyncLine& line : lines) {
        const QJsonObject& raw = line.raw();
        const BankAccount* account = status.account(line.accountToken());
        QString piece = bankLinkedLabels(line);
        if (piece.isEmpty()) {
            // A transfer is named only when the line has no linked label, so a linked document
            // takes precedence in this column.
            if (const std::optional<SyncTransfer> move = line.transfer(ownIbans)) {
                piece = (move->direction == "in"_L1 ? zvTr(u"Mouvement de trésorerie (depuis {bankName})"_s)
                                                    : zvTr(u"Mouvement de trésorerie (vers {bankName})"_s))
                            .replace("{bankName}"_L1, move->account.bankNameText());
            }
        }
        const double amount = asDouble(raw.value("amount"_L1));
        // Unlike bankAmount this leaves the thousands ungrouped, so the cell can be read as a
        // number: -1234.5 gives -1234,50. The minus is added afterwards because bankFixed drops
        // it.
        QString amountText = bankFixed(amount, 2).replace(u'.', u',');
        if (amount < 0)
            amountText.prepend(u'-');
        // The empty cell before the amount holds the place of the tenth column, which keeps amount
        // and currency under their headings.
        text += bankCsvRow({ bankDate(asDateTime(raw.value("date"_L1))), guarded(raw.value("bank_name"_L1)), account ? account->ibanText() : QString(),
                    guarded(raw.value("counterpart"_L1)), guarded(raw.value("counterpart_iban"_L1)), guarded(raw.value("operation"_L1)),
                    guarded(raw.value("communication"_L1)), guarded(raw.value("raw_label"_L1)), csvFormulaGuard(piece), QString(), amountText,
                    asText(raw.value("currency"_L1), u"EUR"_s) })
            + u'\n';
    }
    QString name = u"transactions-bancaires-"_s;
    // A chosen account named Épargne gives transactions-bancaires-epargne-2024-03-05.csv; without
    // one the name goes straight to the date.
    if (selected)
        name += bankSlug(selected->bankNameText()) + u'-';
    name += bankIsoDate(today) + u".csv"_s;
    return BankCsvFile { text, name };
}

QString bankWebQuery(const QList<std::pair<QString, QString>>& pairs)
{
    if (pairs.isEmpty())
        return QString();
    // Encodes the UTF-8 bytes one by one, as in web forms: a space becomes a plus and é becomes
    // %C3%A9. A real plus is written as %2B, so the two cannot be confused.
    const auto encode = [](const QString& text) {
        QString out;
        for (const char byte : text.toUtf8()) {
            const auto c = static_cast<unsigned char>(byte);
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~')
                out += QChar(char16_t(c));
            else if (c == ' ')
                out += u'+';
            else
                out += u'%' + QString::number(c, 16).toUpper().rightJustified(2, u'0');
        }
        return out;
    };
    QStringList parts;
    for (const auto& [name, value] : pairs)
        parts.append(encode(name) + u'=' + encode(value));
    // The question mark is part of the result, and no pairs give an empty text, so callers can
    // append it to a path as it is.
    return u'?' + parts.join(u'&');
}
