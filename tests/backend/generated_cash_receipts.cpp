/*
 * Fills the first shop's cash receipts with `count` records spread over the two years up to
 * `today`, newest first. A seeded generator picks the type, rate, amount, customer and time of a
 * receipt, so the same count and day give the same records. The receipt, its nested document and
 * its single line are built together from those picks and share one id.
 */
#include "generated_cash_receipts.h"

#include "demo_data.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

void addGeneratedCashReceipts(DemoData& data, int count, const QDate& today)
{
    // Receipt 40001 is the first one inserted, so its presence means an earlier call did the work.
    // A call with a count of 0 inserts nothing and leaves a later call free to run.
    if (!data.record(u"cash_receipts"_s, 40001).isEmpty())
        return;
    struct Kind {
        QString key;
        QString label;
        bool exit;
    };
    // The order carries the weights: six draws in ten pick among the first three types, the others
    // among the last three.
    const QList<Kind> kinds { { u"sale"_s, u"Vente"_s, false }, { u"consultation"_s, u"Consultation"_s, false }, { u"collection"_s, u"Encaissement"_s, false },
        { u"refund"_s, u"Remboursement"_s, true }, { u"cash_out"_s, u"Sortie de caisse"_s, true }, { u"other"_s, u"Autre"_s, false } };
    const QStringList customers { u"Boulangerie Lemaire"_s, u"Sophie Dubois"_s, u"Garage Van den Berg"_s, u"Marc Peeters"_s };
    // 21 is listed twice to double its chance, to two in five.
    const QList<double> rates { 21, 21, 6, 12, 0 };
    quint32 seed = 4001;
    const auto next = [&seed](quint32 bound) {
        // The seed wraps modulo 2^32. Dropping the low 8 bits skips those that repeat soonest;
        // `bound` must not be zero.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % bound;
    };
    for (int i = 0; i < count; ++i) {
        const qint64 id = 40001 + i;
        // The 64-bit product keeps large counts from overflowing. With 300 receipts, the second
        // lies 2 days back and the last 727.
        const int back = int((qint64(i) * 730) / count);
        const QDate day = today.addDays(-back);
        const Kind& kind = kinds.at(next(10) < 6 ? next(3) : 3 + next(3));
        const double rate = rates.at(next(rates.size()));
        const double net = double(500 + next(25000)) / 100.0;
        // Rounded to the cent: 10.05 net at 21 % is 12.1605, stored as 12.16.
        const double gross = std::round(net * (1.0 + rate / 100.0) * 100.0) / 100.0;
        const QString number = u"R-%1-%2"_s.arg(day.year()).arg(i + 1, 4, 10, QChar(u'0'));
        const bool withCustomer = next(4) == 0;
        const qint64 customerId = 101 + next(4);
        const QString time = next(3) == 0 ? u"00:00:00"_s : u"%1:%2:00"_s.arg(8 + next(10), 2, 10, QChar(u'0')).arg(next(60), 2, 10, QChar(u'0'));
        const QString date = day.toString(Qt::ISODate) + u' ' + time;
        // The backend names the type in the reason only now and then; the rest reads as a free text.
        const QString reason = next(5) == 0 ? u"Ticket de caisse"_s : kind.label + u" #"_s + number;
        // Braced entries are evaluated in order, so moving one that calls next() changes the data.
        // The amount paid stays positive for exits too: the direction fields tell them apart, and
        // only the line's sale price turns negative.
        QJsonObject receipt {
            { u"id"_s, id },
            { u"shop_id"_s, 1 },
            { u"date"_s, date },
            { u"amount_paid"_s, gross },
            { u"is_expense"_s, kind.exit },
            { u"cash_direction"_s, kind.exit ? u"out"_s : u"in"_s },
            { u"source"_s, u"cash_receipt"_s },
            { u"reason"_s, reason },
            { u"payment_type_id"_s, next(3) == 0 ? 3 : 1 },
            { u"document_id"_s, next(50) == 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(id) },
            { u"document_number"_s, number },
            { u"customer_name"_s, withCustomer ? QJsonValue(customers.at(customerId - 101)) : QJsonValue(QJsonValue::Null) },
            { u"note"_s, QJsonValue::Null },
            { u"receipt_document"_s,
                QJsonObject {
                    { u"id"_s, id },
                    { u"document_number"_s, number },
                    { u"date"_s, date },
                    { u"operation_type"_s, kind.key },
                    { u"customer_id"_s, withCustomer ? QJsonValue(customerId) : QJsonValue(QJsonValue::Null) },
                    { u"object"_s, QString(kind.label + u" au comptoir"_s) },
                    { u"notes"_s, next(4) == 0 ? QJsonValue(u"Payé en petite monnaie"_s) : QJsonValue(QJsonValue::Null) },
                    { u"aggregate_invoice_id"_s, next(8) == 0 ? QJsonValue(9000 + i) : QJsonValue(QJsonValue::Null) },
                } },
            { u"receipt_lines"_s,
                QJsonArray { QJsonObject { { u"id"_s, id }, { u"document_id"_s, id }, { u"name"_s, kind.label }, { u"quantity"_s, 1 },
                    { u"sale_price"_s, kind.exit ? -net : net }, { u"tax_rate"_s, rate } } } },
        };
        data.insert(u"cash_receipts"_s, receipt);
    }
}
