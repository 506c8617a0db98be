// The register's CSV of 12,000 receipts: the text that the export builds off the UI thread (every field quoted, the
// formula guard on the free texts, the signed amounts with a comma).

#include "features/cash_receipts/cash_receipts_service.h"
#include "test_env.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The rows are built once in initTestCase, outside the measured block, so their cost stays out of
// the figure.
class BenchCashReceiptsCsv : public QObject {
    Q_OBJECT

    QList<CashReceiptRow> m_rows;

private Q_SLOTS:
    void initTestCase()
    {
        const QList<PaymentType> types { { 1, u"Espèces"_s, u"cash"_s, std::nullopt, true }, { 3, u"Bancontact"_s, u"bancontact"_s, std::nullopt, true } };
        const QStringList reasons { u"Vente"_s, u"Consultation"_s, u"Ticket de caisse; comptoir"_s, u"Remboursement \"client\""_s, u"Sortie de caisse"_s,
            u"=Autre"_s };
        for (int i = 0; i < 12000; ++i) {
            Transaction t;
            t.id = 40001 + i;
            t.documentId = 40001 + i;
            // Padded to five digits: i = 0 gives R-2026-00001, the last row R-2026-12000.
            t.documentNumber = u"R-2026-%1"_s.arg(i + 1, 5, 10, QLatin1Char('0'));
            // The number is appended, so "=Autre" still opens the text with the equals sign that
            // the formula guard looks for.
            t.reason = reasons.at(i % reasons.size()) + u" #"_s + *t.documentNumber;
            t.customerName = i % 5 == 0 ? std::optional<QString>(u"Client %1 SRL"_s.arg(i % 97)) : std::nullopt;
            t.isExpense = i % 7 == 3;
            t.amountPaid = 12.5 + (i % 300) * 1.37;
            // Both remainders stay within a valid time: i = 700 is back on 1 January 2025, at
            // 04:40.
            t.date = QDateTime(QDate(2025, 1, 1).addDays(i % 700), QTime(i % 24, i % 60));
            t.paymentType = types.at(i % 2);
            m_rows.append(CashReceiptRow { t });
        }
    }

    void csvOf12000Receipts()
    {
        // Declared outside the block, which may run many times; the last size is checked below
        // against a floor of 480,000.
        qsizetype size = 0;
        QBENCHMARK
        {
            size = cashReceiptsCsv(m_rows).size();
        }
        QVERIFY(size > 12000 * 40);
    }
};

ORVANTIS_TEST_MAIN(BenchCashReceiptsCsv)
#include "bench_cash_receipts_csv.moc"
