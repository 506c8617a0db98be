// The work of one reports load once its answers are in: 5,000 document rows of the five-year window and 3,000
// transactions reduced into a snapshot (the period's lists, the payment-type groups, the three turnover series).

#include "features/reports/reports_snapshot.h"
#include "test_env.h"

#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

// Times ReportsLoader::reduce alone: the rows are built and parsed once in initTestCase, outside
// the measured block, and every iteration reduces the same m_fetched. The fixed m_now keeps the
// date windows, and so the amount of work, the same on whatever day it runs.
class BenchReportsSnapshot : public QObject {
    Q_OBJECT

    ReportsLoader::Fetched m_fetched;
    QDateTime m_now { QDate(2026, 12, 17), QTime(9, 0) };

private Q_SLOTS:
    void initTestCase()
    {
        static const QStringList types { u"Bancontact"_s, u"Espèces"_s, u"Virement"_s, u"Visa"_s, u"PayPal"_s, u"  "_s };
        for (int i = 0; i < 5000; ++i) {
            // i % 1811 spreads the dates from 2022-01-01 to 2026-12-16, the day before m_now, so
            // all five years hold rows.
            QJsonObject row { { u"id"_s, i + 1 }, { u"document_number"_s, u"F-%1"_s.arg(i) },
                { u"date"_s, QDate(2022, 1, 1).addDays(i % 1811).toString(Qt::ISODate) }, { u"total"_s, 50.0 + i * 0.37 },
                { u"document_type_id"_s, i % 3 == 0 ? 9 : 7 }, { u"company"_s, u"Client %1"_s.arg(i % 97) } };
            row.insert(i % 3 == 0 ? u"supplier_id"_s : u"customer_id"_s, i % 50 + 1);
            m_fetched.documents.append(DocumentSummary::fromJson(row));
        }
        for (int i = 0; i < 3000; ++i) {
            QJsonObject row { { u"id"_s, i + 1 }, { u"amount_paid"_s, 10.0 + i % 400 },
                { u"date"_s, QDate(2026, 1, 1).addDays(i % 350).toString(Qt::ISODate) } };
            // Every seventh row has no payment type and lands in the same group as the blank name,
            // so five real names and one unnamed group give the 6 rows checked after the run.
            if (i % 7 != 0)
                row.insert(u"payment_type"_s, QJsonObject { { u"id"_s, i % 6 }, { u"name"_s, types.at(i % 6) } });
            m_fetched.transactions.append(Transaction::fromJson(row));
        }
        m_fetched.directions = { { 7, u"exit"_s }, { 9, u"entry"_s } };
    }

    void reduceIntoSnapshot()
    {
        ReportsSnapshot snapshot;
        QBENCHMARK
        {
            snapshot = ReportsLoader::reduce(m_now, QDate(2026, 1, 1), QDate(2026, 12, 31), m_fetched);
        }
        // The snapshot is declared outside the measured block so that the last result can be
        // checked here.
        QVERIFY(!snapshot.sales.isEmpty());
        QCOMPARE(snapshot.txRows.size(), 6);
    }
};

ORVANTIS_TEST_MAIN(BenchReportsSnapshot)
#include "bench_reports_snapshot.moc"
