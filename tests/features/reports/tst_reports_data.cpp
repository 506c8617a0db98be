// The reports' reduction and loader: the documents window, which rows are sales and purchases, the payment-type
// groups and their shares, the three turnover series in January and February, and against the stand-in the paging of
// the documents (an answer without a total, the 5,000 cap) and of the transactions (the page cap), a failing detail
// and the detail pass filling both lists from one answer.

#include "await.h"
#include "data/repositories/repositories.h"
#include "features/reports/reports_snapshot.h"
#include "stand_in_backend.h"
#include "stand_in_session.h"
#include "test_env.h"

#include "core/api_exception.h"

#include <QJsonArray>
#include <QSet>

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace tst_reports_data {

// Checks ReportsLoader in two halves. The first calls its static functions on rows built in memory
// by the helpers below, which go through fromJson so that the rows have the shape parsing gives
// them. The second runs a loader over a StandInSession, with faults set on the one StandInBackend
// that the whole class shares, and then reads that backend's request log to see what was asked
// for. Since faults and log outlive a test, init clears both before each one.
const QString kDocuments = u"/api/mobile/documents"_s;
const QString kTransactions = u"/api/mobile/transactions"_s;

// An empty date leaves the key out, which makes an undated row. The entries of more are written
// last, so they replace a base key of the same name.
DocumentSummary docRow(qint64 id, const QString& date, double total, const QJsonObject& more = {})
{
    QJsonObject row { { u"id"_s, id }, { u"document_number"_s, u"D-%1"_s.arg(id) }, { u"total"_s, total } };
    if (!date.isEmpty())
        row.insert(u"date"_s, date);
    for (auto it = more.begin(); it != more.end(); ++it)
        row.insert(it.key(), it.value());
    return DocumentSummary::fromJson(row);
}

// Carries no document_type_id, so the slug is what makes it a sale; the tests can then leave
// Fetched::directions empty.
DocumentSummary sale(qint64 id, const QString& date, double total)
{
    return docRow(id, date, total, { { u"customer_id"_s, 10 }, { u"type_slug"_s, u"invoices"_s } });
}

// The supplier id takes the place of the customer id, so the row counts as a purchase and not as a
// sale, again without a directions table.
DocumentSummary purchase(qint64 id, const QString& date, double total)
{
    return docRow(id, date, total, { { u"supplier_id"_s, 20 }, { u"type_slug"_s, u"purchases"_s } });
}

// An undefined value leaves payment_type out of the row, while a default QJsonValue() is null and
// is written as an explicit null.
Transaction tx(qint64 id, double amount, const QJsonValue& paymentType)
{
    QJsonObject row { { u"id"_s, id }, { u"amount_paid"_s, amount } };
    if (!paymentType.isUndefined())
        row.insert(u"payment_type"_s, paymentType);
    return Transaction::fromJson(row);
}

// The id is 1 whatever the name, so rows that end up in different groups were told apart by their
// name.
QJsonObject paymentType(const QString& name)
{
    return QJsonObject { { u"id"_s, 1 }, { u"name"_s, name } };
}

// Ids run from from to from + count - 1. The date lies in December 2026, the period the paging
// tests ask for.
QJsonArray documentRows(int from, int count)
{
    QJsonArray rows;
    for (int i = from; i < from + count; ++i)
        rows.append(QJsonObject { { u"id"_s, i }, { u"document_number"_s, u"F-%1"_s.arg(i) }, { u"date"_s, u"2026-12-05"_s }, { u"total"_s, 10.0 },
            { u"customer_id"_s, 1 }, { u"type_slug"_s, u"invoices"_s } });
    return rows;
}

class TestReportsData : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    // Each call names a new file (prefs1.ini, prefs2.ini and so on), so no session starts with
    // preferences left by an earlier test. The directory goes away with the test object.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    // Without this, a fault set by one test would answer the next one's requests, and the exact
    // request counts below would include earlier traffic.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void windowWidensToThePeriod()
    {
        const QDateTime now(QDate(2026, 6, 15), QTime(10, 0));
        // A period inside the five calendar years ending with the current one leaves the window
        // alone: 2026 gives 2022-01-01 to 2026-12-31. The next check has a period that sticks out
        // on both sides, and each end moves to the period's own date.
        QCOMPARE(ReportsLoader::documentsWindow(now, QDate(2026, 6, 1), QDate(2026, 6, 30)), std::pair(QDate(2022, 1, 1), QDate(2026, 12, 31)));
        QCOMPARE(ReportsLoader::documentsWindow(now, QDate(2019, 3, 4), QDate(2027, 2, 1)), std::pair(QDate(2019, 3, 4), QDate(2027, 2, 1)));
        // A row of 2019 is in the period but not in the five-year series.
        ReportsLoader::Fetched fetched;
        fetched.documents = { sale(1, u"2019-03-10"_s, 100), sale(2, u"2022-01-01"_s, 50) };
        const ReportsSnapshot s = ReportsLoader::reduce(now, QDate(2019, 3, 4), QDate(2026, 6, 30), fetched);
        QCOMPARE(s.sales.size(), 2);
        QCOMPARE(s.years.labels, QStringList({ u"2022"_s, u"2023"_s, u"2024"_s, u"2025"_s, u"2026"_s }));
        // The 100 of 2019 is left out rather than added to the first year; 2022 holds only the 50
        // dated on its very first day.
        QCOMPARE(s.years.sales, QList<double>({ 50, 0, 0, 0, 0 }));
    }

    // A document type with a known direction decides first, and the slug counts only when the type
    // is unknown. So type 9 (entry) with the slug "invoices" is no sale, while "cash-receipts"
    // without a type is one. The party ids matter as well: an exit row needs a customer to be a
    // sale, a supplier makes it a purchase, and with both it is both.
    void salesAndPurchases_data()
    {
        QTest::addColumn<QJsonObject>("row");
        QTest::addColumn<bool>("isSale");
        QTest::addColumn<bool>("isPurchase");
        const QJsonValue exitType(7);
        QTest::newRow("exit without customer") << QJsonObject { { u"document_type_id"_s, exitType } } << false << false;
        QTest::newRow("exit with customer") << QJsonObject { { u"document_type_id"_s, exitType }, { u"customer_id"_s, 3 } } << true << false;
        QTest::newRow("exit with supplier") << QJsonObject { { u"document_type_id"_s, exitType }, { u"supplier_id"_s, 4 } } << false << true;
        QTest::newRow("exit with both") << QJsonObject { { u"document_type_id"_s, exitType }, { u"customer_id"_s, 3 }, { u"supplier_id"_s, 4 } } << true
                                        << true;
        QTest::newRow("capital direction") << QJsonObject { { u"document_type_id"_s, 8 }, { u"customer_id"_s, 3 } } << true << false;
        QTest::newRow("entry type, sale slug") << QJsonObject { { u"document_type_id"_s, 9 }, { u"customer_id"_s, 3 }, { u"type_slug"_s, u"invoices"_s } }
                                               << false << false;
        QTest::newRow("unknown type, sale slug") << QJsonObject { { u"customer_id"_s, 3 }, { u"type_slug"_s, u"cash-receipts"_s } } << true << false;
        QTest::newRow("unknown type, quote slug") << QJsonObject { { u"customer_id"_s, 3 }, { u"type_slug"_s, u"quotes"_s } } << false << false;
    }
    void salesAndPurchases()
    {
        QFETCH(QJsonObject, row);
        QFETCH(bool, isSale);
        QFETCH(bool, isPurchase);
        row.insert(u"id"_s, 1);
        // Directions as the loader keeps them: lower-cased ("EXIT" was written in capitals by the backend).
        const QHash<qint64, QString> directions { { 7, u"exit"_s }, { 8, QString(u"EXIT"_s).toLower() }, { 9, u"entry"_s } };
        const ReportDoc doc = ReportsLoader::toDoc(DocumentSummary::fromJson(row), directions);
        QCOMPARE(doc.isSale, isSale);
        QCOMPARE(doc.isPurchase, isPurchase);
    }

    void partyAndNature()
    {
        // A company made only of spaces counts as missing, so the customer's name is taken
        // instead.
        const ReportDoc company = ReportsLoader::toDoc(docRow(1, {}, 121, { { u"company"_s, u"  "_s }, { u"customer_name"_s, u"Jean"_s } }), {});
        QCOMPARE(company.partyName, std::optional<QString>(u"Jean"_s));
        ReportDoc nature = ReportsLoader::toDoc(docRow(2, {}, 121, { { u"document_nature"_s, u"restaurant"_s }, { u"supplier_id"_s, 5 } }), {});
        nature.ht = 100;
        nature.tax = 21;
        QCOMPARE(nature.purchaseHt(), 121.0);
        QCOMPARE(nature.purchaseTax(), 0.0);
    }

    // The amounts add up to 100, so each share equals its group's amount. The blank name (10) and
    // the null type (50) merge into "Inconnu" with 60, which comes before Bancontact's 40 although
    // Bancontact is met first. The second list sums to 30 - 40 = -10, where a division would give
    // shares with no meaning.
    void groupsAndShares()
    {
        const QList<Transaction> transactions { tx(1, 30, paymentType(u"Bancontact"_s)), tx(2, 10, paymentType(u"  "_s)), tx(3, 50, QJsonValue()),
            tx(4, 10, paymentType(u"Bancontact"_s)) };
        const QList<ReportTxRow> rows = ReportsLoader::groupTransactions(transactions);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0), (ReportTxRow { u"Inconnu"_s, 2, 60, 60 }));
        QCOMPARE(rows.at(1), (ReportTxRow { u"Bancontact"_s, 2, 40, 40 }));

        // A total of 0 or below gives every share 0.
        for (const ReportTxRow& row : ReportsLoader::groupTransactions({ tx(1, 30, paymentType(u"Cash"_s)), tx(2, -40, paymentType(u"Carte"_s)) }))
            QCOMPARE(row.share, 0.0);
    }

    void seriesInJanuaryAndFebruary()
    {
        ReportsLoader::Fetched fetched;
        // One row for each edge: the last day of the month, the first month of the twelve, a month
        // just before them, and no date at all. The amounts differ, so a row counted in the wrong
        // place shows in the sums.
        fetched.documents = { sale(1, u"2026-01-31"_s, 100), purchase(2, u"2025-02-03"_s, 40), sale(3, u"2025-01-20"_s, 7), sale(4, {}, 999) };
        const ReportsSnapshot jan = ReportsLoader::reduce(QDateTime(QDate(2026, 1, 10), QTime(9, 0)), QDate(2026, 1, 1), QDate(2026, 1, 31), fetched);
        QCOMPARE(jan.days.labels.size(), 31);
        QCOMPARE(jan.days.labels.first(), u"01"_s);
        // Index 30 is the 31st. The day series covers the whole month, including days after now,
        // which is the 10th.
        QCOMPARE(jan.days.sales.at(30), 100.0);
        // The twelve months end with the current one and cross the year boundary: from January
        // 2026 they go back to February 2025.
        QCOMPARE(jan.months.labels.first(), u"2025-02"_s);
        QCOMPARE(jan.months.labels.last(), u"2026-01"_s);
        QCOMPARE(jan.months.purchases.first(), 40.0);
        QCOMPARE(jan.months.sales.last(), 100.0);
        QCOMPARE(std::accumulate(jan.months.sales.begin(), jan.months.sales.end(), 0.0), 100.0); // January 2025 is outside
        QCOMPARE(jan.docs.size(), 1); // the undated row is in no list

        // 2028 is a leap year, so February has 29 days. The same rows are all from earlier years
        // and must add nothing to the day series.
        const ReportsSnapshot feb = ReportsLoader::reduce(QDateTime(QDate(2028, 2, 10), QTime(9, 0)), QDate(2028, 2, 1), QDate(2028, 2, 29), fetched);
        QCOMPARE(feb.days.labels.size(), 29);
        QCOMPARE(feb.days.labels.last(), u"29"_s);
        QCOMPARE(std::accumulate(feb.days.sales.begin(), feb.days.sales.end(), 0.0), 0.0);
    }

    void periodRowsNewestFirstAndShared()
    {
        ReportsLoader::Fetched fetched;
        // Row 1 falls on the period's first day and is kept, row 3 falls one day after its end and
        // is dropped. Row 2 has both party ids, so it is listed as a sale and as a purchase.
        fetched.documents = { sale(1, u"2026-03-05"_s, 10),
            docRow(2, u"2026-03-20"_s, 20, { { u"customer_id"_s, 1 }, { u"supplier_id"_s, 2 }, { u"type_slug"_s, u"invoices"_s } }),
            sale(3, u"2026-04-01"_s, 30) };
        const ReportsSnapshot s = ReportsLoader::reduce(QDateTime(QDate(2026, 3, 25), QTime(9, 0)), QDate(2026, 3, 5), QDate(2026, 3, 31), fetched);
        QCOMPARE(s.docs.size(), 2);
        QCOMPARE(s.docs.first()->id, 2);
        QCOMPARE(s.sales.size(), 2);
        QCOMPARE(s.purchases.size(), 1);
        // Sharing matters for the detail pass: amounts written to the row through one list must
        // show in the other.
        QVERIFY(s.sales.first() == s.purchases.first()); // one object in both lists
        QCOMPARE(s.salesTtc(), 30.0);
    }

    // ---- against the stand-in ----

    void documentsWithoutTotalPageOn()
    {
        StandInSession session(m_backend, prefsPath());
        // The first answer says there is more and names no total; the later offsets are the stand-in's own list.
        Fault first = Fault::json(200, QJsonObject { { u"data"_s, documentRows(100001, 50) }, { u"pagination"_s, QJsonObject { { u"has_more"_s, true } } } });
        // Limits the fault to offset 0. Without the filter every offset would get this same page,
        // which keeps saying that there is more.
        first.queryKey = u"offset"_s;
        first.queryValue = u"0"_s;
        m_backend.setFault(u"GET"_s, kDocuments, first);
        ReportsLoader loader(session.repositories);
        const ReportsLoader::DocumentPages pages = await(loader.allDocuments(QDate(2026, 12, 1), QDate(2026, 12, 31)));
        QStringList offsets;
        for (const RecordedRequest& request : m_backend.requestsTo(u"GET"_s, kDocuments))
            offsets.append(request.queryValue(u"offset"));
        // The four requests of a batch run together and may arrive in any order.
        QVERIFY(offsets.size() >= 5);
        // The first page is asked for alone, because its answer decides whether a batch follows.
        QCOMPARE(offsets.first(), u"0"_s);
        QStringList batch = offsets.mid(1, 4);
        // Compared as numbers, since as text "100" would sort before "50".
        std::sort(batch.begin(), batch.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        QCOMPARE(batch, QStringList({ u"50"_s, u"100"_s, u"150"_s, u"200"_s }));
        QVERIFY(pages.rows.size() >= 50);
        QVERIFY(!pages.capped);
    }

    void documentsFirstAnswerComplete()
    {
        StandInSession session(m_backend, prefsPath());
        QJsonArray rows = documentRows(1, 3);
        rows.append(rows.at(0)); // a repeated id stays when the first answer is the whole list
        m_backend.setFault(
            u"GET"_s, kDocuments, Fault::json(200, QJsonObject { { u"data"_s, rows }, { u"pagination"_s, QJsonObject { { u"has_more"_s, false } } } }));
        ReportsLoader loader(session.repositories);
        const ReportsLoader::DocumentPages pages = await(loader.allDocuments(QDate(2026, 12, 1), QDate(2026, 12, 31)));
        QCOMPARE(pages.rows.size(), 4);
        // has_more is false, so no batch follows the first request. Its query carries the period
        // as ISO dates and a page size of 50.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kDocuments).size(), 1);
        const RecordedRequest sent = m_backend.requestsTo(u"GET"_s, kDocuments).first();
        QCOMPARE(sent.queryValue(u"start_date"), u"2026-12-01"_s);
        QCOMPARE(sent.queryValue(u"end_date"), u"2026-12-31"_s);
        QCOMPARE(sent.queryValue(u"limit"), u"50"_s);
    }

    void documentsCapMarksPartial()
    {
        StandInSession session(m_backend, prefsPath());
        // Every page is full and the total is far beyond the cap: the reading stops past 5,000 rows and says so.
        m_backend.setFault(u"GET"_s, kDocuments,
            Fault::json(200, QJsonObject { { u"data"_s, documentRows(1, 50) }, { u"meta"_s, QJsonObject { { u"total"_s, 90000 }, { u"per_page"_s, 50 } } } }));
        ReportsLoader loader(session.repositories);
        const ReportsLoader::DocumentPages pages = await(loader.allDocuments(QDate(2026, 12, 1), QDate(2026, 12, 31)));
        QVERIFY(pages.capped);
        // The cap counts rows as they arrive, repeats included, and is tested between batches:
        // after 24 batches there are 50 + 24 × 200 = 4,850 rows, still under 5,000, so a whole
        // 25th batch goes out.
        const qsizetype requests = m_backend.requestsTo(u"GET"_s, kDocuments).size();
        // 1 first request, then batches of 4 while fewer than 5,000 rows were collected: 50 + 4 × 50 × 25 = 5,050.
        QCOMPARE(requests, 1 + 4 * 25);
        QCOMPARE(pages.rows.size(), 50); // the same ids on every page: the repeats are removed
    }

    void transactionsPageCap()
    {
        StandInSession session(m_backend, prefsPath());
        QJsonArray rows;
        rows.append(QJsonObject { { u"id"_s, 1 }, { u"amount_paid"_s, 5 } });
        m_backend.setFault(u"GET"_s, kTransactions,
            Fault::json(200, QJsonObject { { u"data"_s, rows }, { u"meta"_s, QJsonObject { { u"current_page"_s, 1 }, { u"last_page"_s, 300 } } } }));
        ReportsLoader loader(session.repositories);
        const ReportsLoader::TransactionPages pages = await(loader.allTransactions(QDate(2026, 12, 1), QDate(2026, 12, 31)));
        QVERIFY(pages.capped);
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"GET"_s, kTransactions);
        // Page 1, then 200 more of the 300 that the answer announces. The result is marked as
        // capped rather than failing.
        QCOMPARE(sent.size(), 201);
        QCOMPARE(sent.first().queryValue(u"page"), u"1"_s);
        QVERIFY(sent.first().queryValue(u"per_page").isEmpty());
        // Takes the maximum instead of the last request's page, so the check does not depend on
        // the order in which requests arrive.
        int highest = 0;
        for (const RecordedRequest& request : sent)
            highest = std::max(highest, request.queryValue(u"page").toInt());
        QCOMPARE(highest, 201);
    }

    void loadFailsWithTheTransactionsError()
    {
        StandInSession session(m_backend, prefsPath());
        m_backend.setFault(u"GET"_s, kTransactions, Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }));
        // The dashboard fails as well but with an empty body, so "Panne" can only come from the
        // transactions answer.
        m_backend.setFault(u"GET"_s, u"/api/mobile/dashboard"_s, Fault::json(500, QJsonObject {}));
        ReportsLoader loader(session.repositories);
        // Stays false both when load succeeds and when it throws an ApiException with another
        // message.
        bool failed = false;
        try {
            (void)await(loader.load(QDate(2026, 12, 1), QDate(2026, 12, 31)));
        } catch (const ApiException& error) {
            failed = error.message() == u"Panne"_s;
        }
        QVERIFY(failed);
    }

    void detailsFillBothListsAndSurviveAFailure()
    {
        StandInSession session(m_backend, prefsPath());
        ReportsLoader loader(session.repositories);
        ReportsSnapshotPtr snapshot = await(loader.load(QDate(2020, 1, 1), QDate::currentDate()));
        QVERIFY(snapshot->docs.size() > 0);
        QVERIFY(!snapshot->sales.isEmpty());
        // Points at the row inside the snapshot, so what loadDetails writes to it can be read here
        // afterwards.
        const ReportDocPtr failing = snapshot->sales.first();
        // Set only after load, and for this one id, so the list is complete and the other details
        // still answer.
        m_backend.setFault(u"GET"_s, u"/api/mobile/documents/%1"_s.arg(failing->id), Fault::json(500, QJsonObject {}));
        int progress = 0;
        await(ReportsLoader::loadDetails(
            session.repositories.documents, snapshot, [] { return true; }, [&progress] { ++progress; }));
        QVERIFY(progress > 0);
        // A failed detail does not stop the pass: the row falls back to its total as the net
        // amount with a tax of 0, so every listed row ends up with a value.
        QCOMPARE(failing->ht, std::optional<double>(failing->total));
        QCOMPARE(failing->tax, std::optional<double>(0.0));
        for (const ReportDocPtr& doc : snapshot->sales)
            QVERIFY(doc->ht.has_value());
        for (const ReportDocPtr& doc : snapshot->purchases)
            QVERIFY(doc->ht.has_value());
        // Detail requests: one per id.
        QSet<qint64> ids;
        // The set counts a row that is in both lists once, as it must be requested only once.
        for (const ReportDocPtr& doc : snapshot->sales)
            ids.insert(doc->id);
        for (const ReportDocPtr& doc : snapshot->purchases)
            ids.insert(doc->id);
        // The log still holds the requests made by load. The trailing slash keeps the list
        // requests out of the count, as their path ends at "documents".
        qsizetype details = 0;
        for (const RecordedRequest& request : m_backend.requests())
            details += request.path.startsWith(kDocuments + u'/') ? 1 : 0;
        QCOMPARE(details, ids.size());
    }

    void detailsStopWhenNotAlive()
    {
        StandInSession session(m_backend, prefsPath());
        ReportsLoader loader(session.repositories);
        ReportsSnapshotPtr snapshot = await(loader.load(QDate(2020, 1, 1), QDate::currentDate()));
        // There must be more rows than one slice holds; otherwise the pass could end at six
        // requests simply because nothing was left.
        QVERIFY(snapshot->sales.size() + snapshot->purchases.size() > 6);
        // Drops the requests made by load, so that the log holds only what the detail pass sends.
        m_backend.clearRequests();
        int slices = 0;
        // Both callbacks share slices: the first reports alive only until the second has been
        // called once. The pass therefore finishes one slice, sees that it is no longer wanted and
        // sends nothing more.
        await(ReportsLoader::loadDetails(
            session.repositories.documents, snapshot, [&slices] { return slices == 0; }, [&slices] { ++slices; }));
        QCOMPARE(slices, 1);
        qsizetype details = 0;
        for (const RecordedRequest& request : m_backend.requests())
            details += request.path.startsWith(kDocuments + u'/') ? 1 : 0;
        // One slice is six detail requests, so a change of the slice size in loadDetails has to be
        // followed here and in the row count required above.
        QCOMPARE(details, 6);
    }
};

ORVANTIS_TEST_MAIN(TestReportsData)
} // namespace tst_reports_data
#include "tst_reports_data.moc"
