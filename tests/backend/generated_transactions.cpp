/*
 * Fills the ledger of shop 1 with `count` rows spread backwards over a year from `today`, unless
 * an earlier call already did. A small generator with a fixed seed makes the choices, so the rows
 * depend on the order of the draws: adding, removing or moving one shifts the values drawn after
 * it. Rows of the bank-sync source take their date, amount and bank details from a bank line
 * already in the data set, so those lines have to be loaded first.
 */
#include "generated_transactions.h"

#include "demo_data.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

void addGeneratedTransactions(DemoData& data, const QDate& today, int count)
{
    // The first id doubles as the marker of an earlier run: once that row exists, a later call
    // adds nothing, even with a larger `count`.
    const qint64 firstId = 60001;
    if (!data.record(u"ledger_transactions"_s, firstId).isEmpty())
        return;
    // The bank lines of the first shop that a bank-sync row may name.
    QList<QJsonObject> bankLines;
    for (const QJsonValue& value : data.list(u"bank_sync_transactions"_s)) {
        const QJsonObject line = value.toObject();
        if (line.value(u"shop_id"_s).toInteger() == 1)
            bankLines.append(line);
    }
    const QStringList sources { u"bank_sync"_s, u"stripe"_s, u"mollie"_s, u"cash_book"_s, u"internal"_s, u"peppol"_s, u"cash_receipt"_s };
    const QStringList reasonsIn { u"Règlement facture"_s, u"Acompte client"_s, u"Vente au comptoir"_s, u"Paiement en ligne"_s, u"Remboursement fournisseur"_s };
    const QStringList reasonsOut { u"Achat fournitures"_s, u"Loyer atelier"_s, u"Frais bancaires"_s, u"Carburant"_s, u"Abonnement logiciel"_s };
    const QStringList notes { u"Vérifié avec le relevé"_s, u"Ticket agrafé au classeur"_s, u"À rapprocher de la facture de mars"_s };
    quint32 seed = 6001;
    // Linear congruential step; unsigned 32-bit overflow wraps by definition. The low eight bits
    // are dropped because they repeat with short periods. `bound` must be above zero, and the
    // result stays below it.
    const auto next = [&seed](quint32 bound) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % bound;
    };
    for (int i = 0; i < count; ++i) {
        const qint64 id = firstId + i;
        // With 1200 rows, i = 4 gives 1460 / 1200 = 1 day back and i = 1199 gives 364. The 64-bit
        // product keeps a large `count` from overflowing.
        const QDate day = today.addDays(-int((qint64(i) * 365) / count));
        const QString source = sources.at(next(sources.size()));
        const bool out = next(10) < 4;
        // Whole cents from 500 to 150499, hence 5.00 to 1504.99.
        const double amount = std::round(double(500 + next(150000)) / 100.0 * 100.0) / 100.0;
        QJsonObject row { { u"id"_s, id }, { u"shop_id"_s, 1 }, { u"user_id"_s, 1 }, { u"date"_s, day.toString(Qt::ISODate) }, { u"amount_paid"_s, amount },
            { u"payment_type_id"_s, qint64(1 + next(6)) }, { u"source"_s, source }, { u"is_expense"_s, out },
            { u"reason"_s, out ? reasonsOut.at(next(reasonsOut.size())) : reasonsIn.at(next(reasonsIn.size())) }, { u"document_id"_s, QJsonValue::Null },
            { u"note"_s, QJsonValue::Null } };
        if (out)
            row.insert(u"transaction_type"_s, u"expense"_s);
        if (source == "cash_book"_L1 || source == "cash_receipt"_L1)
            row.insert(u"cash_direction"_s, out ? u"out"_s : u"in"_s);
        if (source == "bank_sync"_L1 && !bankLines.isEmpty()) {
            const QJsonObject line = bankLines.at(qsizetype(next(quint32(bankLines.size()))));
            row.insert(u"bank_transaction_id"_s, line.value(u"id"_s));
            row.insert(u"bank_account_id"_s, line.value(u"account_id"_s));
            row.insert(u"bank_name"_s, line.value(u"bank_name"_s));
            row.insert(u"date"_s, line.value(u"date"_s));
            row.insert(u"amount_paid"_s, std::abs(line.value(u"amount"_s).toDouble()));
            row.insert(u"is_expense"_s, line.value(u"amount"_s).toDouble() < 0);
        }
        if (next(12) == 0)
            row.insert(u"note"_s, notes.at(next(notes.size())));
        // The quarter comes from integer division: May gives 1 + 4 / 3 = 2, so "T2".
        if (out && next(40) == 0)
            row.insert(u"vat_declaration_label"_s, u"TVA T%1 %2"_s.arg(1 + (day.month() - 1) / 3).arg(day.year()));
        // Draws 8 to 11, padded to four digits: "PP-0008" to "PP-0011".
        if (!out && next(30) == 0)
            row.insert(u"payment_plan_reference"_s, u"PP-%1"_s.arg(8 + next(4), 4, 10, QLatin1Char('0')));
        data.insert(u"ledger_transactions"_s, row);
    }
}
