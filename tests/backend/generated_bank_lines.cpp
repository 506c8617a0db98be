/*
 * Builds bank lines for the 365 days ending at the given day, drawing accounts, parties, amounts
 * and texts from one seeded number sequence. The date loop writes a day's payments first, then, on
 * about one day in three, a transfer between two own accounts. The draws don't depend on the date,
 * so another `today` moves the dates and leaves the rest alone. The third account's record reads
 * the same account table as the lines, so its token and IBAN match theirs.
 */
#include "generated_bank_lines.h"

#include <QString>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {
namespace GeneratedBankHelpers {

struct OwnAccount {
    qint64 id;
    const char16_t* token;
    const char16_t* bankName;
    const char16_t* iban;
};

// Positions matter: payments favour index 0, transfers pick among 0 to 2, and
// generatedThirdBankAccount() reads index 2 while writing its id 13 by hand.
const OwnAccount kOwn[] = {
    { 11, u"acc_7f3c1e9a52d84b06", u"BNP Paribas Fortis", u"BE51001751234562" },
    { 12, u"acc_2b9d04f61ce37a85", u"Belfius Banque", u"BE68539007547034" },
    { 13, u"acc_9c4e7b20d1f35a68", u"ING Belgique", u"BE45363096520589" },
};

struct Party {
    const char16_t* name;
    const char16_t* iban;
    bool pays; // money comes in from them
};

// Adding a row changes the modulus of the party draw, which reshuffles the parties, and with them
// the signs, of the existing lines.
const Party kParties[] = {
    { u"Boulangerie Lemaire SRL", u"BE48068341275127", true },
    { u"Cabinet Mertens & Associés", u"BE14363118742083", true },
    { u"Brouwerij Van den Broeck", u"BE07734229051866", true },
    { u"Julie Lambert", u"BE79973104556233", true },
    { u"Atelier Renard SC", u"BE22310123456747", true },
    { u"Papeterie Collignon SRL", u"BE63001661203408", false },
    { u"Ardenne Télécom", u"BE96091225047305", false },
    { u"Imprimerie Hayoit", u"BE53050773190653", false },
    { u"Électricité du Sud", u"BE39000123456719", false },
    { u"Garage Delvaux", u"BE60096123456770", false },
    { u"Loyer Immo Namur", u"BE88732001234561", false },
};

/** A small deterministic sequence (a linear congruential generator), so every run gives the same lines. */
struct Sequence {
    quint64 state;
    quint32 next()
    {
        // The product wraps modulo 2^64, as unsigned arithmetic defines. The shift keeps the top
        // 31 bits, since the low bits of such a generator repeat after short periods.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return quint32(state >> 33);
    }
    // `n` must be above zero. A call advances the state, so adding, dropping or moving a draw
    // changes what is generated after it.
    int below(int n) { return int(next() % quint32(n)); }
};

// Leaves out the counterparty and communication, which both callers add. The other values are
// defaults that a later insert() under the same key replaces.
QJsonObject baseLine(qint64 id, const OwnAccount& own, const QDate& date, double amount)
{
    return QJsonObject { { u"id"_s, id }, { u"shop_id"_s, 1 }, { u"account_id"_s, own.id }, { u"account_token"_s, QString::fromUtf16(own.token) },
        { u"bank_name"_s, QString::fromUtf16(own.bankName) }, { u"date"_s, date.toString(Qt::ISODate) }, { u"booking_date"_s, date.toString(Qt::ISODate) },
        { u"amount"_s, amount }, { u"currency"_s, u"EUR"_s }, { u"is_read"_s, true }, { u"document_id"_s, QJsonValue::Null },
        { u"document_number"_s, QJsonValue::Null }, { u"suggested_document_id"_s, QJsonValue::Null }, { u"vat_declaration_id"_s, QJsonValue::Null },
        { u"label"_s, QJsonValue::Null }, { u"attachments"_s, QJsonArray() } };
}

// The offsets keep each group's first digit above zero, so the widths stay 3, 4 and 5 without
// padding: draws of 0 give +++100/1000/10000+++.
QString structuredCommunication(Sequence& sequence)
{
    return u"+++"_s + QString::number(100 + sequence.below(900)) + u'/' + QString::number(1000 + sequence.below(9000)) + u'/'
        + QString::number(10000 + sequence.below(90000)) + u"+++"_s;
}

} // namespace GeneratedBankHelpers
} // namespace

using namespace GeneratedBankHelpers;

QJsonObject generatedThirdBankAccount()
{
    return QJsonObject { { u"id"_s, 13 }, { u"token"_s, QString::fromUtf16(kOwn[2].token) }, { u"name"_s, u"Compte de réserve"_s },
        { u"iban"_s, QString::fromUtf16(kOwn[2].iban) }, { u"bic"_s, u"BBRUBEBB"_s }, { u"balance"_s, -412.8 }, { u"currency"_s, u"EUR"_s },
        { u"bank_name"_s, QString::fromUtf16(kOwn[2].bankName) }, { u"bank_image"_s, u"/storage/banks/icons/ing-belgique.png"_s },
        { u"bank_bg_color"_s, u"#FF6200"_s }, { u"last_synced_at"_s, u"2026-12-14T06:00:05.000000Z"_s }, { u"expired"_s, false }, { u"is_default"_s, false },
        { u"is_active"_s, true }, { u"balance_at"_s, u"2026-12-14T06:00:00.000000Z"_s } };
}

QJsonArray generatedBankLines(const QDate& today, qint64 firstId)
{
    Sequence sequence { 0x5eed2026ULL };
    QJsonArray lines;
    qint64 id = firstId;
    const QDate first = today.addDays(-364);
    int transferCount = 0;
    for (QDate day = first; day <= today; day = day.addDays(1)) {
        // 13 to 17 payments a day make 4,745 to 6,205 over the year, before transfers.
        const int count = 13 + sequence.below(5);
        for (int i = 0; i < count; ++i) {
            const OwnAccount& own = kOwn[sequence.below(10) < 6 ? 0 : (sequence.below(2) ? 1 : 2)];
            const Party& party = kParties[sequence.below(int(std::size(kParties)))];
            const double cents = double(500 + sequence.below(250000));
            const double amount = (party.pays ? 1.0 : -1.0) * cents / 100.0;
            QJsonObject line = baseLine(id++, own, day, amount);
            line.insert(u"counterparty"_s, QString::fromUtf16(party.name));
            line.insert(u"counterparty_iban"_s, QString::fromUtf16(party.iban));
            // One draw settles both the communication and what explains the line: structured below
            // 35, an invoice text from 35 to 79, empty from 80. Attachments and labels start at
            // 90, so they fall on lines with an empty communication, and 80 to 89 have none of the
            // three.
            const int kind = sequence.below(100);
            line.insert(
                u"communication"_s, kind < 35 ? structuredCommunication(sequence) : (kind < 80 ? u"Facture "_s + QString::number(id % 9000) : QString()));
            if (kind >= 90 && kind < 93) {
                line.insert(u"attachments"_s,
                    QJsonArray { QJsonObject { { u"kind"_s, u"credit"_s }, { u"id"_s, 3 }, { u"label"_s, u"CR-2026-003"_s }, { u"type"_s, u"Crédit"_s },
                        { u"amount"_s, std::abs(amount) } } });
            } else if (kind >= 93 && kind < 95) {
                line.insert(u"attachments"_s,
                    QJsonArray { QJsonObject { { u"kind"_s, u"payment_plan"_s }, { u"id"_s, 8 }, { u"label"_s, u"PP-0008"_s }, { u"type"_s, u"Plan"_s },
                        { u"amount"_s, std::abs(amount) } } });
            } else if (kind == 95) {
                line.insert(u"attachments"_s,
                    QJsonArray { QJsonObject { { u"kind"_s, u"offset"_s }, { u"id"_s, id - 3 }, { u"label"_s, QString() }, { u"type"_s, QString() },
                        { u"amount"_s, std::abs(amount) } } });
            } else if (kind >= 96) {
                line.insert(u"label"_s, amount < 0 ? u"Frais bancaires"_s : u"Apport compte courant"_s);
            }
            if (day.daysTo(today) < 2 && i < 2)
                line.insert(u"is_read"_s, false);
            lines.append(line);
        }
        // A transfer between two own accounts every few days: the debit, then the credit up to two days later.
        if (sequence.below(3) == 0) {
            const int from = sequence.below(3);
            // Adding 1 or 2 modulo 3 can't return to `from`: from 2, a draw of 0 gives account 0
            // and a draw of 1 gives account 1.
            const int to = (from + 1 + sequence.below(2)) % 3;
            const double amount = double(10000 + sequence.below(500000)) / 100.0;
            const QString reference = u"Transfert interne "_s + QString::number(++transferCount);
            QJsonObject out = baseLine(id++, kOwn[from], day, -amount);
            out.insert(u"counterparty"_s, u"Studio Dubois"_s);
            out.insert(u"counterparty_iban"_s, QString::fromUtf16(kOwn[to].iban));
            out.insert(u"communication"_s, reference);
            lines.append(out);
            // Drawn even when no credit follows, so the sequence advances the same way in both
            // cases. A debit dated today that draws 1 would arrive tomorrow, so it stays without
            // its credit.
            const QDate arrival = day.addDays(sequence.below(3));
            // One transfer in twenty shows only its debit: the credit lies past the synchronised history.
            if (transferCount % 20 != 0 && arrival <= today) {
                // The credit follows its debit in the array although it may be dated two days
                // later, so neither array order nor id order is strictly date order. The shared
                // reference, opposite amounts and crossed IBANs pair the legs.
                QJsonObject in = baseLine(id++, kOwn[to], arrival, amount);
                in.insert(u"counterparty"_s, u"Studio Dubois"_s);
                in.insert(u"counterparty_iban"_s, QString::fromUtf16(kOwn[from].iban));
                in.insert(u"communication"_s, reference);
                lines.append(in);
            }
        }
    }
    return lines;
}
